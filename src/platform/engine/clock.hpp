#pragma once
// Clocks the engine reads: real seconds for frame timing, and the local wall
// clock in ticks. Injected, so tests and scripts run on a simulated clock.

#include <cstdint>

namespace fl {

// 100 ns intervals since 0001-01-01 00:00 local time.
using Ticks = std::int64_t;
inline constexpr Ticks kTicksPerMillisecond = 10'000;
inline constexpr Ticks kTicksPerSecond = 10'000'000;
inline constexpr Ticks kTicksPerDay = 864'000'000'000;

// Days from 0001-01-01 to the given date of the proleptic Gregorian calendar.
constexpr std::int64_t days_since_year_one(std::int64_t year, std::int64_t month, std::int64_t day) {
  const std::int64_t y = year - (month <= 2 ? 1 : 0);
  const std::int64_t era = y / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t mp = (month + 9) % 12;
  const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 306;  // 0000-03-01 based count, shifted to 0001-01-01
}

constexpr Ticks ticks_at(std::int64_t year, std::int64_t month, std::int64_t day) {
  return days_since_year_one(year, month, day) * kTicksPerDay;
}
static_assert(ticks_at(1970, 1, 1) == 621'355'968'000'000'000, "epoch offset");

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since some fixed start; never goes back.
  virtual double real_seconds() = 0;
  virtual Ticks local_ticks() = 0;
};

// Wall and real time of this machine.
class SystemClock final : public Clock {
 public:
  double real_seconds() override;
  Ticks local_ticks() override;
};

// Advanced by hand. The local clock follows real time plus any shift given to it.
class SimClock final : public Clock {
 public:
  static constexpr Ticks kStart = ticks_at(2026, 1, 1);

  double real_seconds() override { return real_; }
  Ticks local_ticks() override;

  void advance(double seconds) { real_ += seconds; }
  void shift_local(Ticks delta) { local_shift_ += delta; }
  void set_local(Ticks ticks);

 private:
  double real_ = 0.0;
  Ticks local_shift_ = 0;
};

}  // namespace fl
