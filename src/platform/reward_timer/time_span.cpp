/*
 * Splits a signed tick count into days, clock fields and fraction, each printed from the unsigned
 * magnitude after the sign.
 */
#include "platform/reward_timer/time_span.hpp"

#include <fmt/format.h>

#include <cstdint>

namespace fl {

std::string time_span_text(Ticks span) {
  // The magnitude in unsigned arithmetic, so that the most negative span has one too.
  const bool negative = span < 0;
  const std::uint64_t magnitude =
      negative ? std::uint64_t{0} - static_cast<std::uint64_t>(span) : static_cast<std::uint64_t>(span);
  constexpr auto kSecond = static_cast<std::uint64_t>(kTicksPerSecond);
  const std::uint64_t fraction = magnitude % kSecond;
  const std::uint64_t seconds = magnitude / kSecond;
  const std::uint64_t days = seconds / 86'400;

  std::string text = negative ? "-" : "";
  if (days > 0) text += fmt::format("{}.", days);
  // 90,061 seconds make one day, then 25 % 24, 1501 % 60 and 1: "1.01:01:01".
  text += fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
  // Zero padding keeps the place value: 5,000 ticks read ".0005000".
  if (fraction != 0) text += fmt::format(".{:07}", fraction);
  return text;
}

}  // namespace fl
