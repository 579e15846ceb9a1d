/*
 * Prints, parses and compares the numbers of field values; parsing accepts a text only as a whole.
 */
#include "platform/fields/field_text.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <system_error>

namespace fl {

std::string number_text(double value) { return fmt::format("{}", value); }

bool numbers_close(double a, double b) { return std::fabs(a - b) <= kFloatTolerance; }

bool read_number(std::string_view text, double& value) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also reads "inf" and "nan", which isfinite turns away.
  return ec == std::errc() && end == text.data() + text.size() && !text.empty() && std::isfinite(value);
}

}  // namespace fl
