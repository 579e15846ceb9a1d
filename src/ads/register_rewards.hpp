#pragma once
// The registration of the Reward_<F>_Lv<N>, shared by one file per level.

#include <string>

#include "ads/reward.hpp"
#include "platform/engine/type_registry.hpp"
#include "shared/for_each_fighter.hpp"

namespace fl {

template <Fighter F, Level N>
void register_reward(Registry& registry) {
  using R = Reward<F, N>;
  registry.add<R>("Reward_" + std::string(tag(F)) + "_Lv" + std::to_string(N))
      .field("chestButton", &R::chestButton)
      .field("msToWait", &R::msToWait)
      .field("chestTimer", &R::chestTimer)
      .field("UI_WatchAD", &R::UI_WatchAD)
      .operation("ShowRewardVideo", &R::ShowRewardVideo)
      .operation("Show_UI_AD", &R::Show_UI_AD)
      .operation("Cancel_UI_AD", &R::Cancel_UI_AD)
      .operation("TimerScript", &R::TimerScript)
      .operation("ButtonClick", &R::ButtonClick);
}

template <Level N>
void register_rewards_of_level(Registry& registry) {
  for_each_fighter([&]<Fighter F>() { register_reward<F, N>(registry); });
}

// One level's 13 rewards each; in their own files so that they compile side by side.
void register_rewards_level1(Registry& registry);
void register_rewards_level2(Registry& registry);
void register_rewards_level3(Registry& registry);

}  // namespace fl
