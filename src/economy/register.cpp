/*
 * Passes one registry through the registration of each economy family: wallet and grants, then the
 * token counters by level, then the purchases in three groups of fighters.
 */
#include "economy/register.hpp"

#include "economy/register_families.hpp"

namespace fl {

void register_economy(Registry& registry) {
  register_wallet_and_grants(registry);
  register_counts_level1(registry);
  register_counts_level2(registry);
  register_counts_level3(registry);
  register_unlockables_ch1_to_ch4(registry);
  register_unlockables_ch5_to_ch8(registry);
  register_unlockables_ch9_to_boss1(registry);
}

}  // namespace fl
