#pragma once
// The transform of a scene object: a local position, rotation and scale under
// its parent's transform. World values are worked out through the parents each
// time they are read, so they follow the parents at any moment.

#include <glm/vec3.hpp>

#include "platform/math/rotation.hpp"

namespace fl {

class Transform {
 public:
  explicit Transform(const Transform* parent = nullptr) : parent_(parent) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  const Transform* parent() const { return parent_; }

  const Vec3& local_position() const { return local_position_; }
  void set_local_position(const Vec3& p) { local_position_ = p; }
  const Quat& local_rotation() const { return local_rotation_; }
  // Normalised on the way in, so that products that build on the last one do not drift.
  void set_local_rotation(const Quat& q) { local_rotation_ = normalized(q); }
  const Vec3& local_scale() const { return local_scale_; }
  void set_local_scale(const Vec3& s) { local_scale_ = s; }

  Vec3 position() const;
  void set_position(const Vec3& world);
  Quat rotation() const;
  void set_rotation(const Quat& world);

  // The own axes in world space, unit length.
  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }

  // A point of the local space (scaled, turned and moved by this transform and its parents) in world space.
  Vec3 transform_point(const Vec3& local) const;
  // A world point in local space. An axis scaled to 0 cannot be undone and reads 0.
  Vec3 inverse_transform_point(const Vec3& world) const;
  // A world direction in local space: turned only, neither scaled nor moved.
  Vec3 inverse_transform_direction(const Vec3& world) const;

  // Turns so that forward points at `target` and up is as near `world_up` as it can be.
  // A target at the own position gives no direction and leaves the rotation as it is.
  void look_at(const Vec3& target, const Vec3& world_up);

 private:
  const Transform* parent_;
  Vec3 local_position_{0.0F, 0.0F, 0.0F};
  Quat local_rotation_ = identity_rotation();
  Vec3 local_scale_{1.0F, 1.0F, 1.0F};
};

}  // namespace fl
