/*
 * Enters the coin reward classes in the registry under the names by which scene data and buttons
 * refer to them. Each chain starts with the type's name and then ties strings to member pointers,
 * so a renamed member needs its pointer changed while the string can stay.
 */
#include "game/register_coin_rewards.hpp"

#include "ads/reward_1000_coin.hpp"
#include "ads/reward_2000_coin.hpp"
#include "ads/reward_coin_win.hpp"
#include "ads/reward_gift_timer.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/reward_timer/register.hpp"

namespace fl {

void register_coin_rewards(Registry& registry) {
  register_reward_timer(registry);
  registry.add<Reward1000Coin>("Reward1000Coin")
      .field("Reward", &Reward1000Coin::Reward)
      .field("off", &Reward1000Coin::off)
      .operation("ShowRewardVideo", &Reward1000Coin::ShowRewardVideo);
  // NextLevel and cooldownNextLevel set this type apart from Reward1000Coin: one more field, and a
  // routine entered beside the operation rather than as one.
  registry.add<Reward2000Coin>("Reward2000Coin")
      .field("Reward", &Reward2000Coin::Reward)
      .field("off", &Reward2000Coin::off)
      .field("NextLevel", &Reward2000Coin::NextLevel)
      .operation("ShowRewardVideo", &Reward2000Coin::ShowRewardVideo)
      .routine("cooldownNextLevel", &Reward2000Coin::cooldownNextLevel);
  registry.add<RewardCoin_Win>("RewardCoin_Win")
      .field("Reward", &RewardCoin_Win::Reward)
      .field("Get", &RewardCoin_Win::Get)
      .field("CoinSound", &RewardCoin_Win::CoinSound)
      .operation("ShowRewardVideo", &RewardCoin_Win::ShowRewardVideo);
  // Only fields are entered here, so this type offers no operation or routine by name.
  registry.add<Reward_Gift_Timer>("Reward_Gift_Timer")
      .field("Reward_UI", &Reward_Gift_Timer::Reward_UI)
      .field("CoinSound", &Reward_Gift_Timer::CoinSound);
}

}  // namespace fl
