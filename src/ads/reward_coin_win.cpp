/*
 * Pays for a completed video and then gives the feedback: log line, sound and swapped objects.
 * on_start has to run first, since the grant plays its sound through the source looked up there.
 * An unfinished video leaves the offer as it was.
 */
#include "ads/reward_coin_win.hpp"

#include "economy/balance.hpp"
#include "economy/gobal_cash.hpp"
#include "platform/ads/ads.hpp"
#include "platform/engine/log.hpp"

namespace fl {

void RewardCoin_Win::on_start() { audioSource = object().get<SoundSource>(); }

void RewardCoin_Win::ShowRewardVideo() {
  ads_package(engine()).show_rewarded_video(VideoCallback::to<&RewardCoin_Win::VideoCpmplete>(*this));
}

void RewardCoin_Win::VideoCpmplete(bool completed) {
  if (!completed) return;
  change_balance(settings(), GobalCash::balance(), kAmount);
  log().write("+Coin 2000");
  audioSource->play_once(CoinSound);
  Reward->hide();
  Get->show();
}

}  // namespace fl
