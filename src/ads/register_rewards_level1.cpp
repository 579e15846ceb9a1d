/*
 * Instantiates the reward registration for level 1, one Reward<F, 1> per fighter.
 */
#include "ads/register_rewards.hpp"

namespace fl {

void register_rewards_level1(Registry& registry) { register_rewards_of_level<1>(registry); }

}  // namespace fl
