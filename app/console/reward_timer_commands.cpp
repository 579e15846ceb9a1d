// The daily-reward timer package in the console: it is installed when the engine
// is built, and scripts read a timer's remaining time. A press on a timer
// button (`press PATH`) is a click of its timer.
//
//   expect timer ID SECONDS   the remaining time of timer ID (a name such as Reward_Gift, or
//                             its number), in seconds with up to seven decimals, to the tick
//   timescale V               sets the engine's time scale (0 pauses game time, as the
//                             offline panel does; real-time waits still run)

#include <charconv>
#include <cstdint>
#include <memory>
#include <string>

#include "console/console.hpp"
#include "platform/engine/engine.hpp"
#include "platform/reward_timer/reward_timer.hpp"

namespace fl::console {

namespace {

constexpr int kFractionDigits = 7;  // seconds to ticks of 100 ns
// Seconds beyond this would not fit a span of ticks.
constexpr std::uint64_t kMaxWholeSeconds = 900'000'000'000;

TimerId timer_id(const Args& a, std::size_t i) {
  if (a[i] == timer_id_name(TimerId::Reward_Gift)) return TimerId::Reward_Gift;
  try {
    return static_cast<TimerId>(a.int32(i));
  } catch (const Malformed&) {
    throw Malformed("\"" + a[i] + "\" is not a timer id (Reward_Gift or a number)");
  }
}

// "12.5" is 125000000 ticks, exactly: no binary fraction in between.
Ticks seconds_to_ticks(const std::string& text) {
  const auto malformed = [&] {
    return Malformed("\"" + text + "\" is not a number of seconds of 0 or more with at most seven decimals");
  };
  const std::size_t dot = text.find('.');
  const std::string whole = text.substr(0, dot);
  const std::string fraction = dot == std::string::npos ? "" : text.substr(dot + 1);
  if (whole.empty() || (dot != std::string::npos && fraction.empty()) || fraction.size() > kFractionDigits) {
    throw malformed();
  }
  std::uint64_t seconds = 0;
  const auto r = std::from_chars(whole.data(), whole.data() + whole.size(), seconds);
  if (r.ec != std::errc() || r.ptr != whole.data() + whole.size() || seconds > kMaxWholeSeconds) throw malformed();
  std::uint64_t ticks = 0;
  for (std::size_t k = 0; k < kFractionDigits; ++k) {
    const char c = k < fraction.size() ? fraction[k] : '0';
    if (c < '0' || c > '9') throw malformed();
    ticks = ticks * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return static_cast<Ticks>(seconds * static_cast<std::uint64_t>(kTicksPerSecond) + ticks);
}

std::string ticks_to_seconds(Ticks ticks) {
  std::string text = std::to_string(ticks / kTicksPerSecond);
  if (const Ticks fraction = ticks % kTicksPerSecond; fraction != 0) {
    std::string digits = std::to_string(fraction);
    digits.insert(0, kFractionDigits - digits.size(), '0');
    digits.erase(digits.find_last_not_of('0') + 1);
    text += "." + digits;
  }
  return text;
}

RewardTimer& timer_package(const Console& c) {
  auto* timer = c.engine().find_package<RewardTimer>();
  if (timer == nullptr) throw CommandFailed("no reward timer package is installed");
  return *timer;
}

void expect_timer(Console& c, const Args& a) {
  a.need(2);
  const TimerId id = timer_id(a, 0);
  const Ticks want = seconds_to_ticks(a[1]);
  const Ticks left = timer_package(c).remaining(id);
  if (left != want) throw ExpectationFailed(ticks_to_seconds(left) + " s left");
}

void timescale(Console& c, const Args& a) {
  a.need(1);
  const double scale = a.number(0);
  if (scale < 0.0 || scale > 100.0) throw Malformed("the time scale is 0 to 100");
  c.engine().time().set_scale(scale);
}

}  // namespace

void reward_timer_module(Console& console) {
  console.add_expectation("timer", "expect timer Reward_Gift|ID SECONDS   (seconds left, to 7 decimals; `press` on a timer button clicks it)", expect_timer);
  console.add_command("timescale", "timescale V", timescale);
  console.on_engine_built([](Engine& engine, const Options&) {
    engine.add_package(std::make_unique<RewardTimer>(engine));
  });
}

}  // namespace fl::console
