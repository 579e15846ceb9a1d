#include "scene_fx/camera_control.hpp"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "scene_fx/fx_fixture.hpp"

namespace fl::test {
namespace {

// A camera at (0, 0, -10) following a target at (1, 2, 3) that is turned a quarter about up,
// with a separate object for the free-fly keys to move.
struct CameraRig : FxFixture {
  Object& target = object("Target", nullptr, {1, 2, 3}, {0, 90, 0});
  Object& cam = object("Cam", nullptr, {0, 0, -10});
  Object& fly = object("Fly", nullptr, {5, 5, 5});
  CameraControl& control = add<CameraControl>(cam);

  CameraRig() {
    control.target.bind(target.anchor());
    control.defaultCam.bind(fly.anchor());
  }
  Transform& own() { return cam.transform(); }
  Vec3 fly_at() const { return fly.transform().position(); }
  // Into free-fly in the first frame, with no key held.
  void start_free_fly(double seconds = 1.0 / 60.0) {
    enter();
    input().key_tap("H");
    frame(seconds);
  }
};

// At the defaults the follow point is 3 along the target's own x axis, (0, 0, -1) after its
// quarter turn, and 3 along its own y axis.
const Vec3 kFollowPoint{1, 5, 0};

TEST(CameraControl, StartsInFollowModeAndKeyHSwitchesInTheSameFrame) {
  CameraRig r;
  r.enter();
  r.input().key_down("W");
  r.frame();
  EXPECT_FALSE(r.control.cameraSwitch);
  EXPECT_TRUE(near(r.fly_at(), {5, 5, 5})) << "follow mode moves nothing with W";

  r.input().key_tap("H");
  const Vec3 cam_before = r.own().position();
  r.frame();
  EXPECT_TRUE(r.control.cameraSwitch);
  EXPECT_FALSE(near(r.fly_at(), {5, 5, 5})) << "the frame of the press already flies";
  EXPECT_TRUE(near(r.own().position(), cam_before)) << "and no longer follows";

  r.input().key_tap("H");
  r.frame();
  EXPECT_FALSE(r.control.cameraSwitch);
}

TEST(CameraControl, FollowMovesByTheLimitedFactor) {
  struct Case {
    double frame;
    float damping;
    float fraction;  // of the way from the start to the follow point
  };
  const Case cases[] = {
      {0.2, 5, 1},     // d x damping = 1: lands
      {0.5, 5, 1},     // 2.5 is limited to 1: lands, no overshoot
      {0.1, 5, 0.5F},  // halfway
      {0.1, -5, 0},    // negative: stays
      {0.0, 5, 0},     // a frame of no time
  };
  for (const Case& c : cases) {
    CameraRig r;
    r.control.damping = c.damping;
    r.enter();
    const Vec3 start{0, 0, -10};
    r.frame(c.frame);
    EXPECT_TRUE(near(r.own().position(), start + (kFollowPoint - start) * c.fraction))
        << "frame " << c.frame << ", damping " << c.damping;
  }
}

TEST(CameraControl, SmoothTurnAimsAboveTheTargetAndLandsOnALongFrame) {
  CameraRig r;
  r.control.heightOffset = 2;
  r.enter();
  r.frame(0.2);  // lands on the follow point; d x rotationDamping = 2 lands the turn too
  const Vec3 aim = glm::normalize(Vec3(1, 2, 3) - kFollowPoint + Vec3(0, 2, 0));
  EXPECT_TRUE(near(r.own().forward(), aim));

  CameraRig slow;
  slow.enter();
  slow.frame(0.05);  // half a turn toward the wanted rotation
  const Vec3 p = slow.own().position();
  const Quat wanted = look_rotation(Vec3(1, 2, 3) - p + Vec3(0, 1, 0), kUp);
  EXPECT_TRUE(same_rotation(slow.own().rotation(), slerp(identity_rotation(), wanted, 0.5F)));
}

TEST(CameraControl, FacingWithoutSmoothingHasNoLagAndNoHeightOffset) {
  CameraRig r;
  r.control.smoothRotation = false;
  r.control.heightOffset = 50;
  r.control.damping = 1;
  r.enter();
  for (int i = 0; i < 3; ++i) {
    r.frame(0.05);
    const Vec3 to_target = glm::normalize(Vec3(1, 2, 3) - r.own().position());
    EXPECT_TRUE(near(r.own().forward(), to_target)) << "frame " << i;
  }
}

TEST(CameraControl, AMissingTargetEndsTheFollowStepBeforeAnythingMoves) {
  CameraRig r;
  r.control.target.reset();
  r.own().set_local_rotation(euler_rotation({0, 45, 0}));
  r.enter();
  r.frame(0.2);
  EXPECT_TRUE(near(r.own().position(), {0, 0, -10}));
  EXPECT_TRUE(same_rotation(r.own().rotation(), euler_rotation({0, 45, 0})));
  EXPECT_TRUE(r.logged_missing("CameraControl on Cam: target"));
}

TEST(CameraControl, FreeFlyStepsAreFixedPerFrameAlongTheOwnAxes) {
  struct Case {
    double frame;
    int frames;
    float distance;
  };
  for (const Case& c : {Case{1.0 / 60.0, 60, 4.8F}, Case{1.0 / 30.0, 30, 2.4F}}) {
    CameraRig r;
    r.own().set_local_rotation(euler_rotation({0, 90, 0}));  // own forward is world +x
    r.start_free_fly(c.frame);
    r.input().key_down("W");
    r.frames(c.frames, c.frame);
    EXPECT_TRUE(near(r.fly_at(), Vec3(5 + c.distance, 5, 5), 1e-3F)) << c.frames << " frames a second";
  }
}

TEST(CameraControl, HeldKeysAddUpInOrder) {
  struct Case {
    std::vector<const char*> keys;
    Vec3 moved;  // in steps of 0.08, own axes turned a quarter about up: forward +x, right -z
  };
  const Case cases[] = {
      {{"W"}, {1, 0, 0}},  {{"S"}, {-1, 0, 0}}, {{"A"}, {0, 0, 1}},     {{"D"}, {0, 0, -1}},
      {{"Q"}, {0, 1, 0}},  {{"E"}, {0, -1, 0}}, {{"W", "S"}, {0, 0, 0}}, {{"A", "D", "Q", "E"}, {0, 0, 0}},
      {{"W", "D", "Q"}, {1, 1, -1}},
  };
  for (const Case& c : cases) {
    CameraRig r;
    r.own().set_local_rotation(euler_rotation({0, 90, 0}));
    r.start_free_fly();
    for (const char* k : c.keys) r.input().key_down(k);
    r.frame();
    EXPECT_TRUE(near(r.fly_at(), Vec3(5, 5, 5) + c.moved * 0.08F)) << c.keys.size() << " keys, first " << c.keys[0];
  }
}

TEST(CameraControl, LeftShiftTakesEffectAFrameLateAndSceneDefaultSpeedNever) {
  CameraRig r;
  r.control.defaultSpeed = 9;  // overwritten before the first frame
  r.start_free_fly();
  EXPECT_FLOAT_EQ(r.control.defaultSpeed, 0.08F);
  r.input().key_down("W");
  r.input().key_down("LeftShift");
  r.frame();
  EXPECT_TRUE(near(r.fly_at(), {5, 5, 5.08F})) << "the first shift frame still takes the slow step";
  r.frame();
  EXPECT_TRUE(near(r.fly_at(), {5, 5, 5.38F}));
  r.input().key_up("LeftShift");
  r.frame();
  EXPECT_TRUE(near(r.fly_at(), {5, 5, 5.68F})) << "and the slow step comes back a frame late too";
  r.frame();
  EXPECT_TRUE(near(r.fly_at(), {5, 5, 5.76F}));
}

TEST(CameraControl, AMissingDefaultCamEndsTheStepAtTheFirstHeldMovementKey) {
  CameraRig r;
  r.control.defaultCam.reset();
  r.control.lockCursor = true;
  r.start_free_fly();
  r.input().button_down("Fire2");
  r.input().key_down("LeftShift");
  r.input().key_down("D");
  r.frame();
  EXPECT_TRUE(r.logged_missing("defaultCam"));
  EXPECT_FLOAT_EQ(r.control.cameraSpeed, 0.08F) << "the speed choice did not run";
  EXPECT_FALSE(r.input().cursor_locked()) << "nor did the mouse look";

  r.input().key_up("D");  // no movement key: the step runs in full
  r.frame();
  EXPECT_FLOAT_EQ(r.control.cameraSpeed, 0.3F);
  EXPECT_TRUE(r.input().cursor_locked());
}

// ---- mouse look -------------------------------------------------------------

struct LookRig : CameraRig {
  LookRig() {
    start_free_fly();
    input().button_down("Fire2");
  }
  void look(float mx, float my) {
    input().set_axis("Mouse X", mx);
    input().set_axis("Mouse Y", my);
    frame();
  }
};

TEST(CameraControl, MouseDoesNothingWithoutFire2) {
  CameraRig r;
  r.control.lockCursor = true;
  r.start_free_fly();
  r.input().set_axis("Mouse X", 3);
  r.frames(3);
  EXPECT_TRUE(near(Vec3(r.control._smoothMouse, 0), {}));
  EXPECT_TRUE(same_rotation(r.own().rotation(), identity_rotation()));
  EXPECT_FALSE(r.input().cursor_locked());
}

TEST(CameraControl, SmoothingBlendsTheScaledMovement) {
  struct Case {
    glm::vec2 smoothing;
    glm::vec2 raw;
    glm::vec2 first, second;  // _smoothMouse after a frame of `raw`, then a frame of no movement
  };
  const Case cases[] = {
      {{1, 1}, {1, -2}, {2, -4}, {0, 0}},            // raw x sensitivity at once
      {{3, 3}, {1, 0}, {2, 0}, {4.0F / 3.0F, 0}},   // scaled by 6, a third of the gap; two thirds remain
      {{0, 3}, {5, 1}, {0, 2}, {0, 4.0F / 3.0F}},  // smoothing 0 stops the x axis
      {{0.5F, 3}, {1, 0}, {1, 0}, {0, 0}},          // a factor above 1 is limited to 1
      {{-2, 3}, {1, 0}, {0, 0}, {0, 0}},            // a negative factor is limited to 0
  };
  for (const Case& c : cases) {
    LookRig r;
    r.control.smoothing = c.smoothing;
    r.look(c.raw.x, c.raw.y);
    EXPECT_TRUE(near(Vec3(r.control._smoothMouse, 0), Vec3(c.first, 0))) << "smoothing " << c.smoothing.x;
    r.look(0, 0);
    EXPECT_TRUE(near(Vec3(r.control._smoothMouse, 0), Vec3(c.second, 0))) << "smoothing " << c.smoothing.x;
  }
}

TEST(CameraControl, YawTurnsAboutWorldUpAndPitchAboutTheBaseRight) {
  LookRig r;
  r.control.smoothing = {1, 1};
  r.control.sensitivity = {1, 1};
  r.look(30, 20);
  EXPECT_TRUE(same_rotation(r.own().local_rotation(), euler_rotation({340, 30, 0})));  // up 20, right 30
}

// With a base turned away from the axes (and under a tilted parent), the pitch turns about the
// base's own right and the yaw about the world's up: world = Yaw(up) x parent x Pitch(T right) x T.
TEST(CameraControl, LookPitchesAboutTheBaseRightAndYawsAboutWorldUpUnderAnyParent) {
  for (const Vec3 tilt : {Vec3(0, 0, 0), Vec3(15, 40, 30)}) {
    FxFixture f;
    Object& stand = f.object("Stand", nullptr, {}, tilt);
    Object& cam = f.object("Cam", &stand, {}, {20, 30, 50});
    auto& control = f.add<CameraControl>(cam);
    control.smoothing = {1, 1};
    control.sensitivity = {1, 1};
    f.enter();
    f.input().key_tap("H");
    f.frame();
    f.input().button_down("Fire2");
    f.input().set_axis("Mouse X", 10);
    f.input().set_axis("Mouse Y", 5);
    f.frame();
    const Quat t = euler_rotation({20, 30, 0});
    const Quat want = angle_axis(10, kUp) * euler_rotation(tilt) * angle_axis(-5, t * kRight) * t;
    EXPECT_TRUE(same_rotation(cam.transform().rotation(), want)) << "parent tilt " << test::text(tilt);
  }
}

TEST(CameraControl, PitchShowsPastItsLimitThenSettles) {
  LookRig r;
  r.control.smoothing = {1, 1};
  r.control.sensitivity = {1, 1};
  r.look(0, 100);
  EXPECT_TRUE(same_rotation(r.own().local_rotation(), angle_axis(-100, kRight))) << "shown past the limit";
  EXPECT_FLOAT_EQ(r.control._mouseAbsolute.y, 90.0F) << "stored within it";
  r.look(0, 0);
  EXPECT_TRUE(same_rotation(r.own().local_rotation(), angle_axis(-90, kRight)));

  LookRig smooth;  // the defaults: shown beyond the limit by the smoothed movement, which dies away
  for (int i = 0; i < 5; ++i) smooth.look(0, 30);
  ASSERT_FLOAT_EQ(smooth.control._mouseAbsolute.y, 90.0F);
  smooth.look(0, 0);
  const float over = smooth.control._smoothMouse.y;
  ASSERT_GT(over, 1.0F);
  EXPECT_TRUE(same_rotation(smooth.own().local_rotation(), angle_axis(-(90 + over), kRight)));
  for (int i = 0; i < 60; ++i) smooth.look(0, 0);
  EXPECT_TRUE(same_rotation(smooth.own().local_rotation(), angle_axis(-90, kRight)));
}

TEST(CameraControl, YawLimitIsAFullRangeCentredOnZero) {
  struct Case {
    float clamp_x;
    float pushed;
    float stored;
  };
  const Case cases[] = {{360, 500, 500}, {400, 500, 500}, {90, 500, 45}, {90, -500, -45}, {-90, 10, 45}};
  for (const Case& c : cases) {
    LookRig r;
    r.control.smoothing = {1, 1};
    r.control.sensitivity = {1, 1};
    r.control.clampInDegrees.x = c.clamp_x;
    r.look(c.pushed, 0);
    EXPECT_FLOAT_EQ(r.control._mouseAbsolute.x, c.stored) << "range " << c.clamp_x << ", pushed " << c.pushed;
  }
}

TEST(CameraControl, TheFirstLookFrameGivesTheStartingOrientationWithoutItsRoll) {
  CameraRig r;
  r.own().set_local_rotation(euler_rotation({20, 30, 40}));
  r.control.targetDirection = {7, 7};  // replaced before the first frame
  r.start_free_fly();
  EXPECT_TRUE(near(Vec3(r.control.targetDirection, 0), {20, 30, 0}, 1e-3F));
  r.input().button_down("Fire2");
  r.frame();
  EXPECT_TRUE(same_rotation(r.own().local_rotation(), euler_rotation({20, 30, 0})));
}

TEST(CameraControl, ALookFrameReplacesATurnMadeInBetween) {
  LookRig r;
  r.control.smoothing = {1, 1};
  r.look(10, 5);
  const Quat looked = r.own().local_rotation();
  r.own().set_local_rotation(euler_rotation({0, 120, 60}));  // anything else turning it
  r.look(0, 0);
  EXPECT_TRUE(same_rotation(r.own().local_rotation(), looked));
}

TEST(CameraControl, TheCursorLockFollowsLockCursorOnlyWhileLooking) {
  LookRig r;
  r.control.lockCursor = true;
  r.look(0, 0);
  EXPECT_TRUE(r.input().cursor_locked());
  r.input().button_up("Fire2");
  r.control.lockCursor = false;
  r.frame();
  EXPECT_TRUE(r.input().cursor_locked()) << "left as last set";
  r.input().button_down("Fire2");
  r.frame();
  EXPECT_FALSE(r.input().cursor_locked());
}

}  // namespace
}  // namespace fl::test
