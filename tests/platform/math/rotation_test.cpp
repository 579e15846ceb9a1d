/*
 * Pins the conventions of the rotation functions: the order in which products and Euler angles
 * apply, the range of angles read back, and the results for degenerate input. Several tests run a
 * table of cases. Results are compared by where they send a direction or by the angle between two
 * rotations, because q and -q have different numbers but are the same turn.
 */
#include "platform/math/rotation.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/math_checks.hpp"

namespace fl {
namespace {

using test::near;
using test::same_rotation;

// Pitch takes forward to down, yaw takes forward to right, and roll takes right to up; the
// expected values in the tables follow from these three.
const Quat kPitch90 = angle_axis(90.0F, kRight);
const Quat kYaw90 = angle_axis(90.0F, kUp);
const Quat kRoll90 = angle_axis(90.0F, kForward);

TEST(Rotation, HamiltonProductTurnsByTheRightOneFirst) {
  struct Case {
    Quat a, b;
    Vec3 direction, expected;
  };
  const Case cases[] = {
      {kPitch90, kYaw90, kForward, {1, 0, 0}},  // yaw takes forward to right; pitch leaves right alone
      {kYaw90, kPitch90, kForward, {0, -1, 0}},  // pitch takes forward down; yaw leaves down alone
      {kRoll90, kYaw90, kForward, {0, 1, 0}},
      {kYaw90, kRoll90, kUp, {0, 0, 1}},
  };
  // Factor b acts first. In the third row yaw takes forward to right and roll then takes right to
  // up, (0, 1, 0); in the other order roll would leave forward alone and the result would be
  // right.
  for (const Case& c : cases) EXPECT_TRUE(near((c.a * c.b) * c.direction, c.expected));
}

TEST(Rotation, EulerAnglesComposeYawAfterPitchAfterRoll) {
  // Three different angles, none of them zero, so a swapped order or axis would give another
  // rotation.
  const Vec3 angles{30.0F, 70.0F, 110.0F};
  const Quat by_hand = angle_axis(angles.y, kUp) * angle_axis(angles.x, kRight) * angle_axis(angles.z, kForward);
  EXPECT_TRUE(same_rotation(euler_rotation(angles), by_hand));
  EXPECT_TRUE(near(euler_rotation({0, 90, 0}) * kForward, kRight));
  EXPECT_TRUE(near(euler_rotation({90, 0, 0}) * kForward, {0, -1, 0}));  // positive x pitches down
  EXPECT_TRUE(near(euler_rotation({0, 0, 90}) * kRight, kUp));
}

TEST(Rotation, EulerAnglesReadBackWithinZeroTo360) {
  struct Case {
    Vec3 in, out;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{30, 45, 60}, {30, 45, 60}},
      {{-30, -45, -60}, {330, 315, 300}},
      {{45, 400, 0}, {45, 40, 0}},
      {{10, 720, -720}, {10, 0, 0}},
      {{89, 10, 20}, {89, 10, 20}},
      {{120, 0, 0}, {60, 180, 180}},  // past the vertical: the same turn, with x back within -90..90
      {{90, 30, 0}, {90, 30, 0}},      // straight down: all the turn about the vertical goes to y
      {{-90, 0, 40}, {270, 40, 0}},
  };
  for (const Case& c : cases) {
    // Several triples describe one turn, so the result is checked both as numbers and as a
    // rotation: (120, 0, 0) has to come back as (60, 180, 180).
    const Vec3 back = euler_angles(euler_rotation(c.in));
    EXPECT_TRUE(test::near_angles(back, c.out)) << "from " << test::text(c.in);
    EXPECT_TRUE(same_rotation(euler_rotation(back), euler_rotation(c.in))) << "from " << test::text(c.in);
    // near_angles compares modulo 360 and would accept 360 or -30, so the range 0 up to but not
    // including 360 needs its own check.
    for (float a : {back.x, back.y, back.z}) {
      EXPECT_GE(a, 0.0F);
      EXPECT_FALSE(std::signbit(a)) << "a zero reads +0, not -0";
      EXPECT_LT(a, 360.0F);
    }
  }
}

TEST(Rotation, LookRotationPointsForwardAlongTheDirection) {
  struct Case {
    Vec3 direction, up, forward, expected_up;
  };
  const Case cases[] = {
      {{0, 0, 5}, kUp, kForward, kUp},
      {{3, 0, 0}, kUp, kRight, kUp},
      {{0, 1, 1}, kUp, {0, 0.70710678F, 0.70710678F}, {0, 0.70710678F, -0.70710678F}},
      {{0, 0, 1}, kRight, kForward, kRight},  // a rolled up
      {{0, -2, 0}, kUp, {0, -1, 0}, {0, 0, 1}},   // along up: the shortest arc from +z
      {{0, 0, 0}, kUp, kForward, kUp},        // no direction: the identity
  };
  for (const Case& c : cases) {
    // Forward alone leaves the roll about it open, so up is checked too. In the fifth row the
    // shortest arc from +z to straight down is a quarter pitch, which carries up to +z.
    const Quat q = look_rotation(c.direction, c.up);
    EXPECT_TRUE(near(q * kForward, c.forward)) << "direction " << test::text(c.direction);
    EXPECT_TRUE(near(q * kUp, c.expected_up)) << "direction " << test::text(c.direction);
  }
}

TEST(Rotation, SlerpLimitsTheFractionToItsEnds) {
  const Quat from = identity_rotation();
  const Quat to = kYaw90;
  struct Case {
    float fraction;
    float yaw;
  };
  // The ends are 90 degrees apart, so 0.25 gives 22.5. The fractions -1 and 3 stop at 0 and 90
  // instead of running on to -90 and 270.
  const Case cases[] = {{0.0F, 0}, {1.0F, 90}, {0.5F, 45}, {0.25F, 22.5F}, {-1.0F, 0}, {3.0F, 90}};
  for (const Case& c : cases) {
    EXPECT_TRUE(same_rotation(slerp(from, to, c.fraction), angle_axis(c.yaw, kUp))) << "fraction " << c.fraction;
  }
  // The short way round, also when the end is written with the other sign.
  EXPECT_TRUE(same_rotation(slerp(from, -to, 0.5F), angle_axis(45.0F, kUp)));
}

TEST(Rotation, AngleBetweenComparesRotationsNotNumbers) {
  EXPECT_NEAR(angle_between(kYaw90, -kYaw90), 0.0, 1e-9);
  EXPECT_NEAR(angle_between(identity_rotation(), kYaw90), 90.0, 1e-4);
  EXPECT_NEAR(angle_between(euler_rotation({0, 0, 0}), euler_rotation({0, 360, 0})), 0.0, 1e-4);
  EXPECT_NEAR(angle_between(Quat(2, 0, 0, 0), identity_rotation()), 0.0, 1e-9);  // normalised first
}

TEST(Rotation, DegenerateInputsGiveTheIdentity) {
  // An axis without length gives no direction to turn about, so the 45 degrees are dropped.
  EXPECT_TRUE(same_rotation(angle_axis(45.0F, {0, 0, 0}), identity_rotation()));
  EXPECT_TRUE(same_rotation(normalized(Quat(0, 0, 0, 0)), identity_rotation()));
  EXPECT_TRUE(same_rotation(angle_axis(90.0F, {0, 10, 0}), kYaw90));  // any axis length
}

}  // namespace
}  // namespace fl
