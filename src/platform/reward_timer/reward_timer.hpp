#pragma once
// The daily-reward timer package: timers that run for an interval from the
// moment they last started, and one click listener.
//
// - A click of a timer button (TimerButton) decides whether the timer's interval
//   has passed since it last started; if it has, the timer restarts at once and
//   the restart is stored; only then is the listener called with the id and the
//   decision. A timer that has never started counts as run out.
// - One listener: a later registration replaces the earlier. A listener whose
//   component is gone is not called; the restart happens all the same.
// - Time is the engine's local clock. A clock set back before the last start
//   counts as no time passed, so the whole interval is left, never more.
// - The time each timer last started is kept in the stored settings (written
//   before the click returns), so it survives runs.

#include <map>
#include <optional>
#include <string>

#include "platform/engine/clock.hpp"
#include "platform/engine/package.hpp"
#include "platform/reward_timer/click_listener.hpp"
#include "platform/reward_timer/timer_id.hpp"

namespace fl {

class Engine;

class RewardTimer final : public Package {
 public:
  explicit RewardTimer(Engine& engine) : engine_(engine) {}

  void set_click_listener(TimerClickListener listener) { listener_ = listener; }
  const TimerClickListener& click_listener() const { return listener_; }

  // The interval of timer `id`, as its timer button gives it (negative counts as 0).
  void set_interval(TimerId id, Ticks interval);
  // A click of timer `id`: the decision, the restart and the listener's call. Gives the decision.
  bool click(TimerId id);
  // The interval less the time passed since the timer last started; 0 once it has run out,
  // for a timer that never started and for one whose interval no button has given.
  Ticks remaining(TimerId id) const;
  // When the timer last started, in local ticks; nullopt if never (or if what is stored is unreadable).
  std::optional<Ticks> last_start(TimerId id) const;

  // Where the start of timer `id` is stored.
  static std::string start_key(TimerId id);

  void update(Engine&) override {}

 private:
  Ticks interval(TimerId id) const;
  Ticks remaining_at(TimerId id, Ticks now) const;

  Engine& engine_;
  TimerClickListener listener_;
  std::map<TimerId, Ticks> intervals_;
};

// The timer package installed into the engine. With none installed it raises a missing
// reference, which the engine logs at the calling component's boundary.
RewardTimer& reward_timer_package(const Engine& engine);

}  // namespace fl
