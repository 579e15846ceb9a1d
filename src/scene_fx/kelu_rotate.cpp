#include "scene_fx/kelu_rotate.hpp"

#include "platform/engine/object.hpp"
#include "platform/engine/time.hpp"
#include "platform/math/rotation.hpp"

namespace fl {

void kelu_rotate::on_frame() {
  const auto d = static_cast<float>(time().delta());
  const Quat turn = euler_rotation(Vec3(rotate_x * d, rotate_y * d, rotate_z * d));
  Transform& t = object().transform();
  t.set_local_rotation(t.local_rotation() * turn);  // on the right: about the own axes
}

}  // namespace fl
