/*
 * Fills the one shared registry with the component types of the engine and the game by passing it
 * to one registering function per module.
 */
#include "game/register_all.hpp"

#include "ads/register.hpp"
#include "economy/register.hpp"
#include "game/register_coin_rewards.hpp"
#include "game/register_menus.hpp"
#include "game/register_net.hpp"
#include "level_panel/register.hpp"
#include "platform/engine/engine_components.hpp"
#include "platform/engine/type_registry.hpp"
#include "scene_fx/register.hpp"

namespace fl {

// The first call fills the registry while the static is being initialised. Later calls find it set
// and return, so no type is added twice from here.
void register_all_components() {
  // Once per process, however many runs or tests ask for it.
  static const bool registered = [] {
    Registry& r = registry();
    register_engine_components(r);
    register_economy(r);
    register_level_panel(r);
    register_ads(r);
    register_menus(r);
    register_net_and_placements(r);
    register_scene_fx(r);
    register_coin_rewards(r);
    return true;
  }();
  (void)registered;
}

}  // namespace fl
