#pragma once
// The follow and free-fly camera. Follow mode (the mode at creation) moves the
// own object toward a point fixed beside the target and turns it to the
// target; key H switches to free-fly and back, where W/S/A/D/Q/E move
// `defaultCam` by a fixed step per frame along the own axes and, while "Fire2"
// is held, the mouse turns the own object.

#include <glm/vec2.hpp>

#include "platform/engine/component.hpp"
#include "platform/engine/transform_ref.hpp"

namespace fl {

class CameraControl : public Component {
 public:
  TransformRef target;
  float fastSpeed = 0.3F;    // world units per frame while left shift is held
  float cameraSpeed = 0.08F;  // the step in use; rewritten on every free-fly frame
  Ref<Object> defaultCam;
  float defaultSpeed = 0.08F;  // becomes cameraSpeed before the first frame
  glm::vec2 clampInDegrees{360.0F, 180.0F};  // full yaw and pitch ranges; 360 or more: no limit
  bool lockCursor = false;
  glm::vec2 sensitivity{2.0F, 2.0F};
  glm::vec2 smoothing{3.0F, 3.0F};
  glm::vec2 targetDirection{0.0F, 0.0F};  // Euler x and y of the look's base; set before the first frame
  float distance = 3.0F;  // along the target's own x axis
  float height = 3.0F;    // along the target's own y axis
  float heightOffset = 1.0F;
  float damping = 5.0F;  // per second
  bool smoothRotation = true;
  float rotationDamping = 10.0F;  // per second

  void on_start();
  void on_frame();

  // Registered for scripts to read; not scene data.
  glm::vec2 _mouseAbsolute{0.0F, 0.0F};
  glm::vec2 _smoothMouse{0.0F, 0.0F};
  bool cameraSwitch = false;  // false: follow, true: free-fly

 private:
  void follow(float d);
  void free_fly();
  void mouse_look();
};

}  // namespace fl
