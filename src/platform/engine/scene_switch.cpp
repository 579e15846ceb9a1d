/*
 * Turns a scene name into its build index and hands that to the engine as a load request.
 */
#include "platform/engine/scene_switch.hpp"

#include <stdexcept>

#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"

namespace fl {

void SceneSwitch::Load() {
  const SceneSource* source = engine().scene_source();
  if (source == nullptr) throw std::logic_error("no build order to find scene \"" + scene + "\" in");
  // The first match wins, so of two scenes with one name only the lower index is reachable from
  // here.
  for (int i = 0; i < source->scene_count(); ++i) {
    if (source->scene_name(i) == scene) {
      engine().request_scene_load(i);
      return;
    }
  }
  throw std::invalid_argument("no scene \"" + scene + "\" in the build order");
}

void register_scene_switch(Registry& registry) {
  registry.add<SceneSwitch>("SceneSwitch").field("scene", &SceneSwitch::scene).operation("Load", &SceneSwitch::Load);
}

}  // namespace fl
