#pragma once
// Engine time as the components read it, sampled once per frame.

#include "platform/engine/clock.hpp"

namespace fl {

class Time {
 public:
  static constexpr double kFixedDelta = 0.02;  // seconds of game time per fixed step

  explicit Time(Clock& clock) : clock_(clock), last_real_(clock.real_seconds()) {}

  // Seconds of game time since the last frame (the time scale applied), or the
  // fixed step's length while a fixed step runs.
  double delta() const { return in_fixed_step_ ? kFixedDelta : delta_; }
  double unscaled_delta() const { return unscaled_delta_; }
  double fixed_delta() const { return kFixedDelta; }
  double scale() const { return scale_; }
  void set_scale(double scale) { scale_ = scale < 0.0 ? 0.0 : scale; }
  // Game seconds since the engine started (the sum of scaled deltas).
  double game_time() const { return game_time_; }
  // Real seconds since the engine started, as sampled at the start of this frame.
  double real_time() const { return real_time_; }
  Ticks local_ticks() const { return clock_.local_ticks(); }
  Clock& clock() const { return clock_; }

 private:
  friend class Engine;
  void begin_frame() {
    const double now = clock_.real_seconds();
    unscaled_delta_ = now > last_real_ ? now - last_real_ : 0.0;
    last_real_ = now;
    real_time_ += unscaled_delta_;
    delta_ = unscaled_delta_ * scale_;
    game_time_ += delta_;
  }

  Clock& clock_;
  double last_real_;
  double real_time_ = 0.0;
  double unscaled_delta_ = 0.0;
  double delta_ = 0.0;
  double game_time_ = 0.0;
  double scale_ = 1.0;
  bool in_fixed_step_ = false;
};

}  // namespace fl
