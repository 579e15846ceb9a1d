/*
 * Turns clicks on the timers into log lines and, for an expired Reward_Gift, into a rewarded
 * video. Control runs from the listener set in on_start to RewardButtonClicked and, through the
 * ads package, to VideoCpmplete, which pays only for a completed video.
 */
#include "ads/reward_gift_timer.hpp"

#include <algorithm>
#include <string>

#include "economy/balance.hpp"
#include "economy/gobal_cash.hpp"
#include "shared/stored_keys.hpp"
#include "platform/ads/ads.hpp"
#include "platform/engine/log.hpp"
#include "platform/reward_timer/reward_timer.hpp"
#include "platform/reward_timer/time_span.hpp"

namespace fl {

namespace {
// The timer package keeps its starts under keys with a '/', which no game key has.
constexpr bool no_game_key_has_a_slash() {
  // Evaluated at compile time: adding a key such as "a/b" to kStoredKeys stops the build.
  return std::none_of(kStoredKeys.begin(), kStoredKeys.end(),
                      [](const StoredKey& k) { return k.key().find('/') != std::string_view::npos; });
}
static_assert(no_game_key_has_a_slash(), "a game key could meet the timer package's stored starts");
}  // namespace

void Reward_Gift_Timer::on_start() {
  audioSource = object().get<SoundSource>();
  reward_timer_package(engine()).set_click_listener(
      TimerClickListener::to<&Reward_Gift_Timer::RewardButtonClicked>(*this));
}

void Reward_Gift_Timer::RewardButtonClicked(TimerId buttonIDs, bool timeExpired) {
  log().write(timer_id_name(buttonIDs) + " Clicked -> Time Expired: " + (timeExpired ? "True" : "False"));
  if (timeExpired) {
    // The listener hears other timers too; an expired one that is not the gift gets its click
    // logged and nothing more.
    if (buttonIDs != TimerId::Reward_Gift) return;
    log().write("Reward_Gift");
    ads_package(engine()).show_rewarded_video(VideoCallback::to<&Reward_Gift_Timer::VideoCpmplete>(*this));
  } else {
    // This branch does not look at which timer it was: the time left is logged for any timer
    // clicked early.
    log().write("Wait" + time_span_text(reward_timer_package(engine()).remaining(buttonIDs)));
  }
}

void Reward_Gift_Timer::VideoCpmplete(bool completed) {
  if (!completed) return;
  change_balance(settings(), GobalCash::balance(), kAmount);
  Reward_UI->hide();
  audioSource->play_once(CoinSound);
}

}  // namespace fl
