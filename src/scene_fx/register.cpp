/*
 * Enters five component types in the registry, each under a string name, with its fields given as
 * pairs of a string name and a member pointer. The field calls chain onto the add before them, so
 * each belongs to that type. The strings are independent of the C++ identifiers: renaming a member
 * leaves its registered name as it was, and a changed string changes the name under which the
 * field is known.
 */
#include "scene_fx/register.hpp"

#include "platform/engine/type_registry.hpp"
#include "scene_fx/bill_board.hpp"
#include "scene_fx/camera_control.hpp"
#include "scene_fx/destroy_script.hpp"
#include "scene_fx/kelu_rotate.hpp"
#include "scene_fx/uv_scroller.hpp"

namespace fl {

void register_scene_fx(Registry& registry) {
  using C = CameraControl;
  registry.add<C>("CameraControl")
      .field("target", &C::target)
      .field("fastSpeed", &C::fastSpeed)
      .field("cameraSpeed", &C::cameraSpeed)
      .field("defaultCam", &C::defaultCam)
      .field("defaultSpeed", &C::defaultSpeed)
      .field("clampInDegrees", &C::clampInDegrees)
      .field("lockCursor", &C::lockCursor)
      .field("sensitivity", &C::sensitivity)
      .field("smoothing", &C::smoothing)
      .field("targetDirection", &C::targetDirection)
      .field("distance", &C::distance)
      .field("height", &C::height)
      .field("heightOffset", &C::heightOffset)
      .field("damping", &C::damping)
      .field("smoothRotation", &C::smoothRotation)
      .field("rotationDamping", &C::rotationDamping)
      .field("_mouseAbsolute", &C::_mouseAbsolute)
      .field("_smoothMouse", &C::_smoothMouse)
      .field("cameraSwitch", &C::cameraSwitch);
  // Added with no fields, so the registry holds just the type's name.
  registry.add<BillBoard>("BillBoard");
  registry.add<New_UVScroller>("New_UVScroller")
      .field("speedy", &New_UVScroller::speedy)
      .field("speedx", &New_UVScroller::speedx);
  registry.add<kelu_rotate>("kelu_rotate")
      .field("rotate_x", &kelu_rotate::rotate_x)
      .field("rotate_y", &kelu_rotate::rotate_y)
      .field("rotate_z", &kelu_rotate::rotate_z);
  registry.add<DestroyScript>("DestroyScript").field("destroyTime", &DestroyScript::destroyTime);
}

}  // namespace fl
