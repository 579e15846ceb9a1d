/*
 * Instantiates the shared registration for CH1 to CH4, which no other group file registers, so
 * each gets one entry.
 */
#include "economy/register_families.hpp"
#include "economy/register_unlockables.hpp"

namespace fl {

void register_unlockables_ch1_to_ch4(Registry& registry) {
  register_unlockables<Fighter::CH1>(registry);
  register_unlockables<Fighter::CH2>(registry);
  register_unlockables<Fighter::CH3>(registry);
  register_unlockables<Fighter::CH4>(registry);
}

}  // namespace fl
