/*
 * Each comparison returns a gtest AssertionResult, so a test wraps it in EXPECT_TRUE and a failure
 * prints both values through text. Vectors compare component by component, Euler angles do the
 * same modulo 360, and quaternions compare by the angle between them.
 */
#pragma once
// Comparisons of vectors and rotations within a tolerance, with readable failures.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/math/rotation.hpp"

namespace fl::test {

inline std::string text(const Vec3& v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

inline ::testing::AssertionResult near(const Vec3& got, const Vec3& want, float tolerance = 1e-4F) {
  // Each axis has to be within the tolerance on its own, and a NaN component compares false and so
  // fails.
  const bool close = std::fabs(got.x - want.x) <= tolerance && std::fabs(got.y - want.y) <= tolerance &&
                     std::fabs(got.z - want.z) <= tolerance;
  if (close) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << text(got) << " is not " << text(want);
}

// Euler angles equal on the circle: 359.9999 is 0.
inline ::testing::AssertionResult near_angles(const Vec3& got, const Vec3& want, double tolerance = 1e-3) {
  for (int i = 0; i < 3; ++i) {
    // The remainder brings the difference into -180..180, so -30 against 330 gives 0 and 359.9999
    // against 0 gives about -0.0001.
    const double d = std::fabs(std::remainder(static_cast<double>(got[i]) - static_cast<double>(want[i]), 360.0));
    if (d > tolerance) return ::testing::AssertionFailure() << text(got) << " are not the angles " << text(want);
  }
  return ::testing::AssertionSuccess();
}

// Equal as rotations, whatever the sign of the quaternion.
inline ::testing::AssertionResult same_rotation(const Quat& got, const Quat& want, double degrees = 0.01) {
  const double angle = angle_between(got, want);
  if (angle <= degrees) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees (Euler "
                                       << text(euler_angles(got)) << " vs " << text(euler_angles(want)) << ")";
}

}  // namespace fl::test
