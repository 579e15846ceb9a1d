#include "scene_fx/camera_control.hpp"

#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/engine/object.hpp"
#include "platform/math/rotation.hpp"

namespace fl {

namespace {

float limited_01(float k) {
  if (k < 0.0F) return 0.0F;
  if (k > 1.0F) return 1.0F;
  return k;
}

// 1 / s limited to 0..1; a smoothing of 0 gives 1 (+0) or 0 (-0), as the division would.
float blend_factor(float s) {
  if (s == 0.0F) return std::signbit(s) ? 0.0F : 1.0F;
  return limited_01(1.0F / s);
}

// The lower bound is tested first, so a negative range gives its lower bound, as the look expects.
float limited_to(float v, float range) {
  const float lo = -range * 0.5F;
  const float hi = range * 0.5F;
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}

// Moves `cam` (read at each held key, so a missing one fails at the first of them) by `step`.
void move(const Ref<Object>& cam, const Vec3& step) {
  Transform& t = cam->transform();
  t.set_position(t.position() + step);
}

}  // namespace

void CameraControl::on_start() {
  defaultSpeed = cameraSpeed;
  const Vec3 angles = euler_angles(object().transform().local_rotation());
  targetDirection = glm::vec2(angles.x, angles.y);
}

void CameraControl::on_frame() {
  if (engine().input().key_went_down("H")) cameraSwitch = !cameraSwitch;
  if (!cameraSwitch) {
    follow(static_cast<float>(time().delta()));
  } else {
    free_fly();
  }
}

void CameraControl::follow(float d) {
  const Transform& to = target.get();  // missing: nothing has moved yet
  Transform& own = object().transform();
  const Vec3 point = to.transform_point(Vec3(distance, height, 0.0F));
  const float k = limited_01(d * damping);
  const Vec3 p = own.position();
  own.set_position(p + (point - p) * k);
  if (smoothRotation) {
    const Vec3 direction = (to.position() - own.position()) + Vec3(0.0F, heightOffset, 0.0F);
    const Quat wanted = look_rotation(direction, to.up());
    own.set_rotation(slerp(own.rotation(), wanted, d * rotationDamping));
  } else {
    own.look_at(to.position(), to.up());
  }
}

void CameraControl::free_fly() {
  const Input& in = engine().input();
  const Transform& own = object().transform();
  const float s = cameraSpeed;
  if (in.key_held("W")) move(defaultCam, s * own.forward());
  if (in.key_held("S")) move(defaultCam, -s * own.forward());
  if (in.key_held("A")) move(defaultCam, -s * own.right());
  if (in.key_held("D")) move(defaultCam, s * own.right());
  if (in.key_held("Q")) move(defaultCam, s * kUp);
  if (in.key_held("E")) move(defaultCam, -s * kUp);
  cameraSpeed = in.key_held("LeftShift") ? fastSpeed : defaultSpeed;  // for the next frame's moves
  if (in.button_held("Fire2")) mouse_look();
}

void CameraControl::mouse_look() {
  Input& in = engine().input();
  Transform& own = object().transform();
  in.set_cursor_locked(lockCursor);
  const Quat t = euler_rotation(Vec3(targetDirection.x, targetDirection.y, 0.0F));
  const float mx = in.axis_raw("Mouse X");
  const float my = in.axis_raw("Mouse Y");
  const glm::vec2 m(mx * (sensitivity.x * smoothing.x), my * (sensitivity.y * smoothing.y));
  const glm::vec2 f(blend_factor(smoothing.x), blend_factor(smoothing.y));
  _smoothMouse.x += (m.x - _smoothMouse.x) * f.x;
  _smoothMouse.y += (m.y - _smoothMouse.y) * f.y;
  _mouseAbsolute += _smoothMouse;
  if (clampInDegrees.x < 360.0F) _mouseAbsolute.x = limited_to(_mouseAbsolute.x, clampInDegrees.x);
  // The pitch of this frame is taken before its limit; the limited value counts from the next frame.
  const Quat pitch = angle_axis(-_mouseAbsolute.y, t * kRight);
  own.set_local_rotation(pitch);
  if (clampInDegrees.y < 360.0F) _mouseAbsolute.y = limited_to(_mouseAbsolute.y, clampInDegrees.y);
  own.set_local_rotation(own.local_rotation() * t);
  const Quat yaw = angle_axis(_mouseAbsolute.x, own.inverse_transform_direction(kUp));
  own.set_local_rotation(own.local_rotation() * yaw);
}

}  // namespace fl
