/*
 * Compares tick counts with their text, an optional minus and day count before hh:mm:ss and then a
 * seven-digit fraction. Days and fraction are left out when they are zero.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/reward_timer/time_span.hpp"

namespace fl {
namespace {

constexpr Ticks kSecond = kTicksPerSecond;
constexpr Ticks kHour = 3600 * kSecond;

TEST(TimeSpanText, StandardForm) {
  struct Row {
    Ticks span;
    const char* text;
  };
  // The last two rows are the ends of the range. The least value has no positive counterpart in
  // Ticks, so it cannot simply be negated, and its text ends in 8 where the greatest ends in 7.
  const std::vector<Row> rows{
      {0, "00:00:00"},
      {3 * kHour + 59 * 60 * kSecond + 12 * kSecond + kSecond / 2, "03:59:12.5000000"},
      {kTicksPerDay + 2 * kHour, "1.02:00:00"},
      {59 * kSecond + kSecond - 1, "00:00:59.9999999"},
      {1, "00:00:00.0000001"},
      {4 * kHour, "04:00:00"},
      {kTicksPerDay - 1, "23:59:59.9999999"},
      {kTicksPerDay, "1.00:00:00"},
      {123 * kTicksPerDay + 5 * 60 * kSecond, "123.00:05:00"},
      {-(90 * kSecond), "-00:01:30"},
      {-(kTicksPerDay + kSecond / 4), "-1.00:00:00.2500000"},
      {std::numeric_limits<Ticks>::max(), "10675199.02:48:05.4775807"},
      {std::numeric_limits<Ticks>::min(), "-10675199.02:48:05.4775808"},
  };
  for (const Row& row : rows) EXPECT_EQ(time_span_text(row.span), row.text) << row.span;
}

}  // namespace
}  // namespace fl
