/*
 * Converts points and rotations between local and world space by recursing through the parents,
 * with nothing cached. Going out, a point is scaled, turned, then moved; coming in, the outermost
 * parent is undone first and the three steps run backwards. World setters store local values.
 */
#include "platform/math/transform.hpp"

#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace fl {

namespace {

float undo_scale(float value, float scale) { return scale != 0.0F ? value / scale : 0.0F; }

}  // namespace

Vec3 Transform::position() const {
  return parent_ != nullptr ? parent_->transform_point(local_position_) : local_position_;
}

void Transform::set_position(const Vec3& world) {
  local_position_ = parent_ != nullptr ? parent_->inverse_transform_point(world) : world;
}

Quat Transform::rotation() const {
  return parent_ != nullptr ? parent_->rotation() * local_rotation_ : local_rotation_;
}

void Transform::set_rotation(const Quat& world) {
  // World is parent * local, so the parent's inverse must stand on the left.
  set_local_rotation(parent_ != nullptr ? glm::inverse(parent_->rotation()) * world : world);
}

Vec3 Transform::transform_point(const Vec3& local) const {
  const Vec3 in_parent = local_rotation_ * (local_scale_ * local) + local_position_;
  return parent_ != nullptr ? parent_->transform_point(in_parent) : in_parent;
}

Vec3 Transform::inverse_transform_point(const Vec3& world) const {
  const Vec3 in_parent = parent_ != nullptr ? parent_->inverse_transform_point(world) : world;
  const Vec3 turned = glm::inverse(local_rotation_) * (in_parent - local_position_);
  return {undo_scale(turned.x, local_scale_.x), undo_scale(turned.y, local_scale_.y),
          undo_scale(turned.z, local_scale_.z)};
}

Vec3 Transform::inverse_transform_direction(const Vec3& world) const {
  return glm::inverse(rotation()) * world;
}

void Transform::look_at(const Vec3& target, const Vec3& world_up) {
  const Vec3 direction = target - position();
  // The limit is a squared length, so a target within 1e-6 is ignored; the negated test also stops
  // NaN.
  if (!(glm::dot(direction, direction) > 1e-12F)) return;
  set_rotation(look_rotation(direction, world_up));
}

}  // namespace fl
