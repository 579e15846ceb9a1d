/*
 * Turns clock ticks into seconds left and those seconds into label text, built piece by piece in
 * the fixed buffer, with size_ marking where the next piece goes.
 */
#include "ads/cooldown.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace fl {

float cooldown_seconds_left(Ticks now, std::uint64_t started, float ms_to_wait) {
  const std::uint64_t elapsed_ticks = static_cast<std::uint64_t>(now) - started;  // modulo 2^64
  const std::uint64_t elapsed_ms = elapsed_ticks / static_cast<std::uint64_t>(kTicksPerMillisecond);
  const float elapsed = static_cast<float>(static_cast<double>(elapsed_ms));
  return (ms_to_wait - elapsed) / 1000.0F;
}

std::int32_t truncate_to_int32(float x) {
  constexpr float kTwoTo31 = 2147483648.0F;
  if (std::isnan(x)) return 0;
  // 2^31 is exact in a float but the int32 maximum is not, hence >= here; casting a value out of
  // range would be undefined.
  if (x >= kTwoTo31) return std::numeric_limits<std::int32_t>::max();
  if (x < -kTwoTo31) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(x);
}

// For 3725.4 the hours are 1, leaving 125.4; that gives minutes 2 and a remainder of 5.4, so the
// text is "1:02:05s". For -65 each part keeps its sign: "0:-01:-05s".
CountdownText::CountdownText(float seconds_left) {
  float x = seconds_left;
  const std::int32_t hours = truncate_to_int32(x) / 3600;
  append_decimal(hours);
  append(":");
  x -= static_cast<float>(hours * 3600);  // |hours| <= 596523: the product fits
  const std::int32_t minutes = truncate_to_int32(x) / 60;
  append_two_digits(minutes);
  append(":");
  const float seconds = std::fmod(x, 60.0F);
  append_two_digits(truncate_to_int32(std::round(seconds)));  // std::round: halves away from zero
  append("s");
}

void CountdownText::append(std::string_view s) {
  for (char c : s) chars_[size_++] = c;
}

void CountdownText::append_decimal(std::int64_t value) {
  const auto r = std::to_chars(chars_ + size_, chars_ + sizeof chars_, value);
  size_ = static_cast<std::size_t>(r.ptr - chars_);
}

void CountdownText::append_two_digits(std::int64_t value) {
  if (value < 0) {
    append("-");
    value = -value;
  }
  if (value < 10) append("0");
  append_decimal(value);
}

}  // namespace fl
