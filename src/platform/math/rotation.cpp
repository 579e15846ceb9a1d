#include "platform/math/rotation.hpp"

#include <cmath>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_double.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/ext/quaternion_trigonometric.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <numbers>

namespace fl {

namespace {

constexpr float kTiny = 1e-12F;

double to_radians(double degrees) { return degrees * (std::numbers::pi / 180.0); }
double to_degrees(double radians) { return radians * (180.0 / std::numbers::pi); }

// Into [0, 360), also after the rounding to float; a zero comes out as +0 (asin and atan2 give -0).
float wrapped(double degrees) {
  double r = std::fmod(degrees, 360.0);
  if (r < 0.0) r += 360.0;
  const auto f = static_cast<float>(r);
  return f >= 360.0F || f == 0.0F ? 0.0F : f;
}

}  // namespace

Quat normalized(const Quat& q) {
  const float len2 = glm::dot(q, q);
  if (!(len2 > kTiny) || !std::isfinite(len2)) return identity_rotation();
  return q / std::sqrt(len2);
}

Quat angle_axis(float degrees, const Vec3& axis) {
  const float len2 = glm::dot(axis, axis);
  if (!(len2 > kTiny)) return identity_rotation();
  return glm::angleAxis(static_cast<float>(to_radians(static_cast<double>(degrees))), axis / std::sqrt(len2));
}

Quat euler_rotation(const Vec3& degrees) {
  return normalized(angle_axis(degrees.y, kUp) * angle_axis(degrees.x, kRight) * angle_axis(degrees.z, kForward));
}

Vec3 euler_angles(const Quat& rotation) {
  const Quat q = normalized(rotation);
  const glm::dmat3 m = glm::mat3_cast(glm::dquat(q.w, q.x, q.y, q.z));
  // m[column][row]. For Ry * Rx * Rz: m12 = -sin x, m02 / m22 = tan y, m10 / m11 = tan z.
  const double sin_x = -m[2][1];
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  if (std::fabs(sin_x) < 0.9999999) {
    x = std::asin(sin_x);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Straight up or down: y and z turn about the same axis; all of it goes to y.
    x = std::copysign(std::numbers::pi / 2.0, sin_x);
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {wrapped(to_degrees(x)), wrapped(to_degrees(y)), wrapped(to_degrees(z))};
}

Quat look_rotation(const Vec3& direction, const Vec3& up) {
  const float len2 = glm::dot(direction, direction);
  if (!(len2 > kTiny)) return identity_rotation();
  const Vec3 forward = direction / std::sqrt(len2);
  Vec3 right = glm::cross(up, forward);
  const float right2 = glm::dot(right, right);
  if (!(right2 > 1e-10F)) return normalized(Quat(kForward, forward));  // up along the direction, or no up
  right /= std::sqrt(right2);
  const glm::mat3 axes(right, glm::cross(forward, right), forward);
  return normalized(glm::quat_cast(axes));
}

Quat slerp(const Quat& from, const Quat& to, float fraction) {
  if (!(fraction > 0.0F)) return from;  // also NaN
  if (fraction >= 1.0F) return to;
  return normalized(glm::slerp(from, to, fraction));
}

double angle_between(const Quat& a, const Quat& b) {
  const Quat na = normalized(a);
  const Quat nb = normalized(b);
  const glm::dquat da(na.w, na.x, na.y, na.z);
  const glm::dquat db(nb.w, nb.x, nb.y, nb.z);
  const glm::dquat d = glm::conjugate(da) * db;
  const double v = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  return to_degrees(2.0 * std::atan2(v, std::fabs(d.w)));
}

}  // namespace fl
