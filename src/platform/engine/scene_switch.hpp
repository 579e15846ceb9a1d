#pragma once
// A way from one scene to another for buttons: Load asks the engine to load
// the scene of the build order named `scene`, at the end of the frame.

#include <string>

#include "platform/engine/component.hpp"

namespace fl {

class SceneSwitch : public Component {
 public:
  std::string scene;  // a scene name of the build order, as the console's `load` takes it

  // Throws std::invalid_argument when the build order has no scene of that name.
  void Load();
};

class Registry;
void register_scene_switch(Registry& registry);

}  // namespace fl
