/*
 * Fills one registry with the ads layer's types: the rewards level by level, then GAPI under its
 * own name.
 */
#include "ads/register.hpp"

#include "ads/gapi.hpp"
#include "ads/register_rewards.hpp"
#include "platform/engine/type_registry.hpp"

namespace fl {

void register_ads(Registry& registry) {
  register_rewards_level1(registry);
  register_rewards_level2(registry);
  register_rewards_level3(registry);
  registry.add<GAPI>("GAPI");
}

}  // namespace fl
