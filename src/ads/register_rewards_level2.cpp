/*
 * Instantiates the reward registration for level 2, one Reward<F, 2> per fighter.
 */
#include "ads/register_rewards.hpp"

namespace fl {

void register_rewards_level2(Registry& registry) { register_rewards_of_level<2>(registry); }

}  // namespace fl
