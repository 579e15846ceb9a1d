#pragma once
// Numbers as field values print and compare: the shortest text that reads back
// as the same number, and equality within kFloatTolerance.

#include <string>
#include <string_view>

namespace fl {

inline constexpr double kFloatTolerance = 0.0001;

std::string number_text(double value);
bool numbers_close(double a, double b);
// A finite decimal number, with an optional leading '+'.
bool read_number(std::string_view text, double& value);

}  // namespace fl
