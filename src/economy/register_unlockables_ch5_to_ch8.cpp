/*
 * Instantiates the shared registration for CH5 to CH8; a fighter moved to another group must be
 * removed here.
 */
#include "economy/register_families.hpp"
#include "economy/register_unlockables.hpp"

namespace fl {

void register_unlockables_ch5_to_ch8(Registry& registry) {
  register_unlockables<Fighter::CH5>(registry);
  register_unlockables<Fighter::CH6>(registry);
  register_unlockables<Fighter::CH7>(registry);
  register_unlockables<Fighter::CH8>(registry);
}

}  // namespace fl
