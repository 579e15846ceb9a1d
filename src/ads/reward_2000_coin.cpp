/*
 * Asks for a rewarded video and, once it is completed, pays the coins, swaps the objects and
 * starts the routine that moves on to the next level. The coins are stored before the wait begins,
 * so they do not depend on the routine reaching its end.
 */
#include "ads/reward_2000_coin.hpp"

#include "economy/balance.hpp"
#include "economy/gobal_cash.hpp"
#include "shared/stored_keys.hpp"
#include "platform/ads/ads.hpp"
#include "platform/engine/engine.hpp"

namespace fl {

void Reward2000Coin::ShowRewardVideo() {
  ads_package(engine()).show_rewarded_video(VideoCallback::to<&Reward2000Coin::VideoCpmplete>(*this));
}

void Reward2000Coin::VideoCpmplete(bool completed) {
  if (!completed) return;
  change_balance(settings(), GobalCash::balance(), kAmount);
  Reward->hide();
  off->show();
  NextLevel->hide();
  start_routine(cooldownNextLevel());
}

// With a stored level of 4, the wait ends by storing 5; at the int32 maximum the count stays where
// it is. The count is written before the scene load is requested, so the reloaded scene can read
// the new level.
Routine Reward2000Coin::cooldownNextLevel() {
  co_await wait_real_seconds(kReloadDelaySeconds);
  // Read when the wait ends, not when the grant came: a write in between counts.
  settings().set_int(keys::kLevel, saturating_add(settings().get_int(keys::kLevel), 1));
  ads_package(engine()).hide_mrec();
  engine().request_scene_load(engine().active_scene_index());
}

}  // namespace fl
