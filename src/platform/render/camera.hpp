#pragma once
// A camera on a scene object. The scene's main camera is the first active
// camera, in the scene's order of objects, whose `main` is true.

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace fl {

class Scene;

class Camera : public Component {
 public:
  bool main = false;
};

// Empty when the scene has no main camera, so that using it is a missing reference.
Ref<Camera> main_camera(const Scene& scene);

}  // namespace fl
