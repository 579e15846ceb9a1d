#pragma once
// Rotations on GLM: unit quaternions composed by the Hamilton product, so that
// a * b turns a direction as b first, then a.
//
// Axes: +x right, +y up, +z forward. Angles are in degrees.
//
// The one Euler convention of the engine (scene files, the console, every
// component): Euler angles (x, y, z) stand for the rotation
//
//     Ry(y) * Rx(x) * Rz(z)
//
// that is, a turn of z about the forward axis, then of x about the right axis,
// then of y about the up axis, all three about the fixed axes. Read back, each
// angle comes out in [0, 360); x is taken from [-90, 90] (written as 270..360
// for negative pitch), and at x = +-90 the whole turn about the vertical goes
// into y and z reads 0.

#include <glm/ext/quaternion_float.hpp>
#include <glm/vec3.hpp>

namespace fl {

using Quat = glm::quat;
using Vec3 = glm::vec3;

inline constexpr Vec3 kRight{1.0F, 0.0F, 0.0F};
inline constexpr Vec3 kUp{0.0F, 1.0F, 0.0F};
inline constexpr Vec3 kForward{0.0F, 0.0F, 1.0F};

inline Quat identity_rotation() { return Quat(1.0F, 0.0F, 0.0F, 0.0F); }

// Unit length again; a quaternion too short to have a direction gives the identity.
Quat normalized(const Quat& q);

// The rotation of `degrees` about `axis` (any length); about a zero axis, the identity.
Quat angle_axis(float degrees, const Vec3& axis);

// Euler angles in degrees, in the convention above.
Quat euler_rotation(const Vec3& degrees);
// The angles back, each in [0, 360).
Vec3 euler_angles(const Quat& rotation);

// The rotation that turns +z onto `direction` with +y as near `up` as it can be. A zero
// direction gives the identity; a direction along `up` turns +z onto it by the shortest arc.
Quat look_rotation(const Vec3& direction, const Vec3& up);

// Spherical interpolation from `from` to `to` the short way round. The fraction is limited
// to 0..1: below 0 gives `from`, above 1 gives `to`, so a long frame lands and never overshoots.
Quat slerp(const Quat& from, const Quat& to, float fraction);

// The angle in degrees between two rotations (both normalised first): 2 atan2(|v|, |w|) of
// a^-1 * b, in double precision. The same rotation written as q or -q gives 0.
double angle_between(const Quat& a, const Quat& b);

}  // namespace fl
