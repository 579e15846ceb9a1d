#include "ads/register.hpp"

#include <string>

#include "ads/gapi.hpp"
#include "ads/reward.hpp"
#include "platform/engine/type_registry.hpp"
#include "shared/for_each_fighter.hpp"

namespace fl {

namespace {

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

}  // namespace

void register_ads(Registry& registry) {
  for_each_fighter([&]<Fighter F>() {
    for_each_level([&]<Level N>() { register_reward<F, N>(registry); });
  });
  registry.add<GAPI>("GAPI");
}

}  // namespace fl
