#pragma once

namespace fl {

class Registry;

// Registers GobalCash, coin, coin_Start, the 39 Count_<F>_Level<N> and the 13 Unlockables_<F>.
void register_economy(Registry& registry);

}  // namespace fl
