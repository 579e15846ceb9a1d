/*
 * Instantiates the counter registration for level 1, one Count<F, 1> per fighter.
 */
#include "economy/register_counts.hpp"
#include "economy/register_families.hpp"

namespace fl {

void register_counts_level1(Registry& registry) { register_counts_of_level<1>(registry); }

}  // namespace fl
