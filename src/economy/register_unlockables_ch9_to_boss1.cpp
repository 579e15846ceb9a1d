/*
 * Instantiates the shared registration for CH9 to CH12 and Boss1, the last group, which holds five
 * fighters instead of four.
 */
#include "economy/register_families.hpp"
#include "economy/register_unlockables.hpp"

namespace fl {

void register_unlockables_ch9_to_boss1(Registry& registry) {
  register_unlockables<Fighter::CH9>(registry);
  register_unlockables<Fighter::CH10>(registry);
  register_unlockables<Fighter::CH11>(registry);
  register_unlockables<Fighter::CH12>(registry);
  register_unlockables<Fighter::Boss1>(registry);
}

}  // namespace fl
