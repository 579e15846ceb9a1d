#pragma once
// The arithmetic of a rewarded-ad button's cooldown, kept apart so the label
// reads exactly as the game has always written it:
// - the time left is measured in whole milliseconds of the local clock, in
//   unsigned 64-bit ticks (a clock set back wraps to "long ago": ready), then
//   brought to single precision through double, and divided in single precision;
// - the countdown truncates hours and minutes and rounds the seconds half away
//   from zero with no carry, so "3:59:60s" shows for half a second in every
//   minute; hours never wrap into days.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/engine/clock.hpp"

namespace fl {

// Four hours, in milliseconds.
inline constexpr float kDefaultCooldownMs = 14'400'000.0F;

// Seconds of the cooldown still to run (negative once it has run out).
float cooldown_seconds_left(Ticks now, std::uint64_t started, float ms_to_wait);

// Truncates toward zero; values beyond the int32 range are held at its bounds and NaN gives 0.
std::int32_t truncate_to_int32(float x);

// "H:MM:SSs" for a number of seconds left, in a buffer of its own (no allocation).
class CountdownText {
 public:
  explicit CountdownText(float seconds_left);
  std::string_view view() const { return {chars_, size_}; }

 private:
  void append(std::string_view s);
  void append_decimal(std::int64_t value);
  void append_two_digits(std::int64_t value);

  // "-596523:-35791394:-60s" is the longest text a float can give.
  char chars_[40];
  std::size_t size_ = 0;
};

}  // namespace fl
