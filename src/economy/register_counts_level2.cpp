/*
 * Instantiates the shared counter registration with level 2, for that level alone.
 */
#include "economy/register_counts.hpp"
#include "economy/register_families.hpp"

namespace fl {

void register_counts_level2(Registry& registry) { register_counts_of_level<2>(registry); }

}  // namespace fl
