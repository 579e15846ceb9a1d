/*
 * Asks for a rewarded video whose outcome comes back to VideoCpmplete. A completed one is paid and
 * stored before the objects are swapped; an unfinished one changes nothing.
 */
#include "ads/reward_1000_coin.hpp"

#include "economy/balance.hpp"
#include "economy/gobal_cash.hpp"
#include "platform/ads/ads.hpp"

namespace fl {

void Reward1000Coin::ShowRewardVideo() {
  ads_package(engine()).show_rewarded_video(VideoCallback::to<&Reward1000Coin::VideoCpmplete>(*this));
}

void Reward1000Coin::VideoCpmplete(bool completed) {
  if (!completed) return;
  change_balance(settings(), GobalCash::balance(), kAmount);
  Reward->hide();
  off->show();
}

}  // namespace fl
