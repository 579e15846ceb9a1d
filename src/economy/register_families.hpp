#pragma once
// The registration of the economy, one function per family, each in a file of
// its own so that they compile side by side. register_economy() calls them all.

namespace fl {

class Registry;

void register_wallet_and_grants(Registry& registry);  // GobalCash, coin, coin_Start
// The 39 Count_<F>_Level<N>, one level at a time.
void register_counts_level1(Registry& registry);
void register_counts_level2(Registry& registry);
void register_counts_level3(Registry& registry);
// The 13 Unlockables_<F>, in three groups of fighters.
void register_unlockables_ch1_to_ch4(Registry& registry);
void register_unlockables_ch5_to_ch8(Registry& registry);
void register_unlockables_ch9_to_boss1(Registry& registry);

}  // namespace fl
