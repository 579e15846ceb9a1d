/*
 * Reads the machine's clocks, or derives local time from a hand-advanced one.
 */
#include "platform/engine/clock.hpp"

#include <chrono>
#include <cmath>
#include <ctime>

namespace fl {

double SystemClock::real_seconds() {
  using namespace std::chrono;
  // Set by the first call, which therefore returns about 0.
  static const auto start = steady_clock::now();
  return duration<double>(steady_clock::now() - start).count();
}

Ticks SystemClock::local_ticks() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t secs = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&secs, &local);
  const auto since_epoch = duration_cast<nanoseconds>(now.time_since_epoch()).count();
  // Nanoseconds become 100 ns ticks; a zone one hour east of UTC adds 3600 * 10,000,000.
  return ticks_at(1970, 1, 1) + since_epoch / 100 + static_cast<Ticks>(local.tm_gmtoff) * kTicksPerSecond;
}

Ticks SimClock::local_ticks() {
  return kStart + local_shift_ + static_cast<Ticks>(std::llround(real_ * 1e7));
}

void SimClock::set_local(Ticks ticks) {
  // Solves local_ticks for the shift, replacing any earlier one.
  local_shift_ = ticks - kStart - static_cast<Ticks>(std::llround(real_ * 1e7));
}

}  // namespace fl
