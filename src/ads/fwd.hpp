#pragma once
// The per-fighter classes of the ads layer, each family one template, with the
// names the game uses.

#include "shared/fighter.hpp"

namespace fl {

// The rewarded-ad button of one fighter level: ad tokens for watched videos, with a cooldown.
template <Fighter F, Level N>
class Reward;

using Reward_CH1_Lv1 = Reward<Fighter::CH1, 1>;
using Reward_CH1_Lv2 = Reward<Fighter::CH1, 2>;
using Reward_CH1_Lv3 = Reward<Fighter::CH1, 3>;
using Reward_CH2_Lv1 = Reward<Fighter::CH2, 1>;
using Reward_CH2_Lv2 = Reward<Fighter::CH2, 2>;
using Reward_CH2_Lv3 = Reward<Fighter::CH2, 3>;
using Reward_CH3_Lv1 = Reward<Fighter::CH3, 1>;
using Reward_CH3_Lv2 = Reward<Fighter::CH3, 2>;
using Reward_CH3_Lv3 = Reward<Fighter::CH3, 3>;
using Reward_CH4_Lv1 = Reward<Fighter::CH4, 1>;
using Reward_CH4_Lv2 = Reward<Fighter::CH4, 2>;
using Reward_CH4_Lv3 = Reward<Fighter::CH4, 3>;
using Reward_CH5_Lv1 = Reward<Fighter::CH5, 1>;
using Reward_CH5_Lv2 = Reward<Fighter::CH5, 2>;
using Reward_CH5_Lv3 = Reward<Fighter::CH5, 3>;
using Reward_CH6_Lv1 = Reward<Fighter::CH6, 1>;
using Reward_CH6_Lv2 = Reward<Fighter::CH6, 2>;
using Reward_CH6_Lv3 = Reward<Fighter::CH6, 3>;
using Reward_CH7_Lv1 = Reward<Fighter::CH7, 1>;
using Reward_CH7_Lv2 = Reward<Fighter::CH7, 2>;
using Reward_CH7_Lv3 = Reward<Fighter::CH7, 3>;
using Reward_CH8_Lv1 = Reward<Fighter::CH8, 1>;
using Reward_CH8_Lv2 = Reward<Fighter::CH8, 2>;
using Reward_CH8_Lv3 = Reward<Fighter::CH8, 3>;
using Reward_CH9_Lv1 = Reward<Fighter::CH9, 1>;
using Reward_CH9_Lv2 = Reward<Fighter::CH9, 2>;
using Reward_CH9_Lv3 = Reward<Fighter::CH9, 3>;
using Reward_CH10_Lv1 = Reward<Fighter::CH10, 1>;
using Reward_CH10_Lv2 = Reward<Fighter::CH10, 2>;
using Reward_CH10_Lv3 = Reward<Fighter::CH10, 3>;
using Reward_CH11_Lv1 = Reward<Fighter::CH11, 1>;
using Reward_CH11_Lv2 = Reward<Fighter::CH11, 2>;
using Reward_CH11_Lv3 = Reward<Fighter::CH11, 3>;
using Reward_CH12_Lv1 = Reward<Fighter::CH12, 1>;
using Reward_CH12_Lv2 = Reward<Fighter::CH12, 2>;
using Reward_CH12_Lv3 = Reward<Fighter::CH12, 3>;
using Reward_Boss1_Lv1 = Reward<Fighter::Boss1, 1>;
using Reward_Boss1_Lv2 = Reward<Fighter::Boss1, 2>;
using Reward_Boss1_Lv3 = Reward<Fighter::Boss1, 3>;

}  // namespace fl
