#pragma once
// A span of time in 100 ns ticks, and its standard text form
// [-][d.]hh:mm:ss[.fffffff]: days only from one day on, the seven-digit fraction
// only when it is not zero ("03:59:12.5000000", "1.02:00:00", "00:00:00").

#include <string>

#include "platform/engine/clock.hpp"

namespace fl {

std::string time_span_text(Ticks span);

}  // namespace fl
