#pragma once
// The per-fighter classes of the economy, each family one template, with the
// names the game uses.

#include "shared/fighter.hpp"

namespace fl {

// The ad-token counter of one fighter level.
template <Fighter F, Level N>
class Count;

// The level purchases of one fighter.
template <Fighter F>
class Unlockables;

using Count_CH1_Level1 = Count<Fighter::CH1, 1>;
using Count_CH1_Level2 = Count<Fighter::CH1, 2>;
using Count_CH1_Level3 = Count<Fighter::CH1, 3>;
using Count_CH2_Level1 = Count<Fighter::CH2, 1>;
using Count_CH2_Level2 = Count<Fighter::CH2, 2>;
using Count_CH2_Level3 = Count<Fighter::CH2, 3>;
using Count_CH3_Level1 = Count<Fighter::CH3, 1>;
using Count_CH3_Level2 = Count<Fighter::CH3, 2>;
using Count_CH3_Level3 = Count<Fighter::CH3, 3>;
using Count_CH4_Level1 = Count<Fighter::CH4, 1>;
using Count_CH4_Level2 = Count<Fighter::CH4, 2>;
using Count_CH4_Level3 = Count<Fighter::CH4, 3>;
using Count_CH5_Level1 = Count<Fighter::CH5, 1>;
using Count_CH5_Level2 = Count<Fighter::CH5, 2>;
using Count_CH5_Level3 = Count<Fighter::CH5, 3>;
using Count_CH6_Level1 = Count<Fighter::CH6, 1>;
using Count_CH6_Level2 = Count<Fighter::CH6, 2>;
using Count_CH6_Level3 = Count<Fighter::CH6, 3>;
using Count_CH7_Level1 = Count<Fighter::CH7, 1>;
using Count_CH7_Level2 = Count<Fighter::CH7, 2>;
using Count_CH7_Level3 = Count<Fighter::CH7, 3>;
using Count_CH8_Level1 = Count<Fighter::CH8, 1>;
using Count_CH8_Level2 = Count<Fighter::CH8, 2>;
using Count_CH8_Level3 = Count<Fighter::CH8, 3>;
using Count_CH9_Level1 = Count<Fighter::CH9, 1>;
using Count_CH9_Level2 = Count<Fighter::CH9, 2>;
using Count_CH9_Level3 = Count<Fighter::CH9, 3>;
using Count_CH10_Level1 = Count<Fighter::CH10, 1>;
using Count_CH10_Level2 = Count<Fighter::CH10, 2>;
using Count_CH10_Level3 = Count<Fighter::CH10, 3>;
using Count_CH11_Level1 = Count<Fighter::CH11, 1>;
using Count_CH11_Level2 = Count<Fighter::CH11, 2>;
using Count_CH11_Level3 = Count<Fighter::CH11, 3>;
using Count_CH12_Level1 = Count<Fighter::CH12, 1>;
using Count_CH12_Level2 = Count<Fighter::CH12, 2>;
using Count_CH12_Level3 = Count<Fighter::CH12, 3>;
using Count_Boss1_Level1 = Count<Fighter::Boss1, 1>;
using Count_Boss1_Level2 = Count<Fighter::Boss1, 2>;
using Count_Boss1_Level3 = Count<Fighter::Boss1, 3>;

using Unlockables_CH1 = Unlockables<Fighter::CH1>;
using Unlockables_CH2 = Unlockables<Fighter::CH2>;
using Unlockables_CH3 = Unlockables<Fighter::CH3>;
using Unlockables_CH4 = Unlockables<Fighter::CH4>;
using Unlockables_CH5 = Unlockables<Fighter::CH5>;
using Unlockables_CH6 = Unlockables<Fighter::CH6>;
using Unlockables_CH7 = Unlockables<Fighter::CH7>;
using Unlockables_CH8 = Unlockables<Fighter::CH8>;
using Unlockables_CH9 = Unlockables<Fighter::CH9>;
using Unlockables_CH10 = Unlockables<Fighter::CH10>;
using Unlockables_CH11 = Unlockables<Fighter::CH11>;
using Unlockables_CH12 = Unlockables<Fighter::CH12>;
using Unlockables_Boss1 = Unlockables<Fighter::Boss1>;

}  // namespace fl
