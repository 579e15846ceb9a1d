/*
 * Instantiates the reward registration for level 3, one Reward<F, 3> per fighter.
 */
#include "ads/register_rewards.hpp"

namespace fl {

void register_rewards_level3(Registry& registry) { register_rewards_of_level<3>(registry); }

}  // namespace fl
