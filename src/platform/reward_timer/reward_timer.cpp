#include "platform/reward_timer/reward_timer.hpp"

#include <charconv>
#include <cstdint>
#include <variant>

#include "platform/engine/engine.hpp"

namespace fl {

namespace {
// Game keys are made of letters, digits and underscores only, so a key with a '/' can
// never be one of them, whatever keys the game has or adds.
constexpr std::string_view kStartKeyPrefix = "reward-timer/";
}  // namespace

std::string RewardTimer::start_key(TimerId id) {
  return std::string(kStartKeyPrefix) + std::to_string(static_cast<std::int32_t>(id)) + "/start";
}

void RewardTimer::set_interval(TimerId id, Ticks interval) { intervals_[id] = interval < 0 ? 0 : interval; }

Ticks RewardTimer::interval(TimerId id) const {
  auto it = intervals_.find(id);
  return it != intervals_.end() ? it->second : 0;
}

std::optional<Ticks> RewardTimer::last_start(TimerId id) const {
  const auto stored = engine_.settings().find(start_key(id));
  if (!stored) return std::nullopt;
  const auto* text = std::get_if<std::string>(&*stored);
  if (text == nullptr) return std::nullopt;
  Ticks start = 0;
  const char* end = text->data() + text->size();
  const auto r = std::from_chars(text->data(), end, start);
  if (r.ec != std::errc() || r.ptr != end || start < 0) return std::nullopt;
  return start;
}

Ticks RewardTimer::remaining(TimerId id) const { return remaining_at(id, engine_.time().local_ticks()); }

// Starts are at least 0, so the difference cannot overflow; a clock set back counts as no time passed.
Ticks RewardTimer::remaining_at(TimerId id, Ticks now) const {
  const auto start = last_start(id);
  if (!start) return 0;
  const Ticks elapsed = now > *start ? now - *start : 0;
  const Ticks left = interval(id) - elapsed;
  return left > 0 ? left : 0;
}

bool RewardTimer::click(TimerId id) {
  const std::string key = start_key(id);
  if (engine_.settings().find(key).has_value() && !last_start(id).has_value()) {
    engine_.log().write("reward timer: the stored start of timer " + timer_id_name(id) +
                        " is unreadable: it counts as run out");
  }
  const Ticks now = engine_.time().local_ticks();  // read once: the decision and the restart agree
  const bool expired = remaining_at(id, now) == 0;
  if (expired) engine_.settings().set_text(key, std::to_string(now));
  // Copied: the listener may register another in its place while it runs. Through the door,
  // and dropped when its component is gone.
  const TimerClickListener listener = listener_;
  listener(id, expired);
  return expired;
}

RewardTimer& reward_timer_package(const Engine& engine) {
  RewardTimer* timer = engine.find_package<RewardTimer>();
  if (timer == nullptr) throw MissingReference("reward timer package", Missing::not_set);
  return *timer;
}

}  // namespace fl
