/*
 * Checks that a Transform works out its world position, rotation and axes from its local values
 * and its parents, and that setting world values converts them back to local ones. Chain supplies
 * a parent and child with numbers that can be followed by hand. A change to the parent shows in
 * the child's next read without a further call.
 */
#include "platform/math/transform.hpp"

#include <gtest/gtest.h>

#include <glm/ext/quaternion_geometric.hpp>

#include "platform/math/math_checks.hpp"

namespace fl {
namespace {

using test::near;
using test::same_rotation;

// A root moved, turned a quarter about up and scaled by 2, and a child pitched down under it.
struct Chain {
  Transform root;
  // The child takes the address of root, so root is declared first: it is built before the child
  // and destroyed after it.
  Transform child{&root};
  Chain() {
    root.set_local_position({10, 0, 0});
    root.set_local_rotation(angle_axis(90.0F, kUp));
    root.set_local_scale({2, 2, 2});
    child.set_local_position({0, 0, 1});
    child.set_local_rotation(angle_axis(90.0F, kRight));
  }
};

TEST(Transform, WorldValuesGoThroughTheParents) {
  Chain c;
  // The local (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by 10 along x.
  EXPECT_TRUE(near(c.child.position(), {12, 0, 0}));
  EXPECT_TRUE(same_rotation(c.child.rotation(), angle_axis(90.0F, kUp) * angle_axis(90.0F, kRight)));
  EXPECT_TRUE(near(c.child.forward(), {0, -1, 0}));
  EXPECT_TRUE(near(c.child.right(), {0, 0, -1}));
  EXPECT_TRUE(near(c.child.up(), {1, 0, 0}));
  // The child's pitch makes the point (0, -1, 0) and its offset (0, -1, 1); the root then scales
  // it to (0, -2, 2), turns it to (2, -2, 0) and moves it to (12, -2, 0).
  EXPECT_TRUE(near(c.child.transform_point({0, 0, 1}), {12, -2, 0}));
  EXPECT_TRUE(near(c.child.inverse_transform_point({12, -2, 0}), {0, 0, 1}));
  EXPECT_TRUE(near(c.child.inverse_transform_direction({0, -1, 0}), kForward));
  EXPECT_TRUE(near(c.child.inverse_transform_direction({0, -3, 0}), {0, 0, 3}));  // no scale on directions
}

TEST(Transform, WorldValuesFollowAParentThatMoves) {
  Chain c;
  c.root.set_local_position({0, 5, 0});
  c.root.set_local_rotation(identity_rotation());
  // The root keeps its scale of 2, so the child's local z of 1 still lies 2 away.
  EXPECT_TRUE(near(c.child.position(), {0, 5, 2}));
  EXPECT_TRUE(near(c.child.forward(), {0, -1, 0}));
}

TEST(Transform, SettingWorldValuesUnderAParent) {
  Chain c;
  c.child.set_position({1, 2, 3});
  EXPECT_TRUE(near(c.child.position(), {1, 2, 3}));
  const Quat world = euler_rotation({10, 20, 30});
  c.child.set_rotation(world);
  EXPECT_TRUE(same_rotation(c.child.rotation(), world));
  EXPECT_TRUE(same_rotation(c.root.rotation() * c.child.local_rotation(), world));
}

TEST(Transform, LookAtFacesTheTarget) {
  Transform t;
  t.set_local_position({1, 1, 1});
  t.look_at({1, 1, 5}, kUp);
  EXPECT_TRUE(same_rotation(t.rotation(), identity_rotation()));
  t.look_at({4, 1, 1}, kUp);
  EXPECT_TRUE(near(t.forward(), kRight));
  const Quat before = t.rotation();
  t.look_at({1, 1, 1}, kUp);  // its own position: no direction, no turn
  EXPECT_TRUE(same_rotation(t.rotation(), before));
}

TEST(Transform, ZeroScaleReadsZeroInLocalSpace) {
  Transform t;
  t.set_local_scale({0, 1, 1});
  // A scale of 0 has no inverse, so x reads 0 instead of an infinite value.
  EXPECT_TRUE(near(t.inverse_transform_point({5, 6, 7}), {0, 6, 7}));
}

TEST(Transform, LocalRotationsStayUnitLength) {
  Transform t;
  const Quat step = euler_rotation({0.7F, 1.3F, 0.4F});
  // Rounding errors of single products can add up over 100000 steps, so the final length shows
  // whether they are kept in check.
  for (int i = 0; i < 100000; ++i) t.set_local_rotation(t.local_rotation() * step);
  EXPECT_NEAR(glm::length(t.local_rotation()), 1.0F, 1e-6F);
}

}  // namespace
}  // namespace fl
