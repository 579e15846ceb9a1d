/*
 * Checks four small scene components by what they leave behind: a texture offset, a rotation, a
 * log line or a vanished object. Each test builds its objects through FxFixture and sets component
 * fields before enter() hands the scene to the engine. It then runs frames of chosen lengths and
 * reads the result. Frame length matters here, since some effects act per fixed step, some per
 * second and some per frame.
 */
#include <gtest/gtest.h>

#include "platform/render/camera.hpp"
#include "platform/render/renderer.hpp"
#include "scene_fx/bill_board.hpp"
#include "scene_fx/destroy_script.hpp"
#include "scene_fx/fx_fixture.hpp"
#include "scene_fx/kelu_rotate.hpp"
#include "scene_fx/uv_scroller.hpp"

namespace fl::test {
namespace {

TEST(New_UVScroller, SetsTheOffsetOnEveryFixedStepWithoutAddingUp) {
  struct Case {
    float speedx, speedy;
    glm::vec2 offset;
  };
  // The expected offset is the speed times one fixed step of 0.02 s: 0.5 gives 0.01 and -2 gives
  // -0.04.
  const Case cases[] = {
      {0, 0.5F, {0, 0.01F}},  // the defaults: shifted and still, not scrolling
      {-1, -2, {-0.02F, -0.04F}},
      {0, 0, {0, 0}},
  };
  for (const Case& c : cases) {
    FxFixture f;
    Object& o = f.object("Quad");
    auto& renderer = f.add<Renderer>(o);
    auto& scroller = f.add<New_UVScroller>(o);
    scroller.speedx = c.speedx;
    scroller.speedy = c.speedy;
    f.enter();
    // Ten steps in all. Adding up would bring the default case to 0.1, while the check after each
    // frame still wants 0.01.
    for (double frame : {0.02, 0.06, 0.02, 0.1}) {  // one, three, one and five steps
      f.frame(frame);
      const glm::vec2 at = renderer.material.main_texture_offset;
      EXPECT_TRUE(near(Vec3(at, 0), Vec3(c.offset, 0), 1e-6F)) << "speeds " << c.speedx << ", " << c.speedy;
    }
  }
}

TEST(New_UVScroller, NoRendererIsAMissingReferenceOnEveryStep) {
  FxFixture f;
  f.add<New_UVScroller>(f.object("Bare"));
  f.enter();
  // Covers two fixed steps of 0.02 s, hence the two log lines below.
  f.frame(0.04);
  EXPECT_TRUE(f.logged_missing("New_UVScroller on Bare: Renderer"));
  EXPECT_EQ(f.log.lines().size(), 2U) << "one line per fixed step";
}

TEST(kelu_rotate, TurnsAboutItsOwnAxesAtARatePerSecond) {
  struct Case {
    Vec3 rates;
    int frames_per_second;
    Vec3 turned;  // Euler angles after one second, from the identity
  };
  // The same rate at 60, 30 and 7 frames a second must end at the same angle; at 7, each frame
  // turns about 12.86 degrees. A turn of -45 is written as 315.
  const Case cases[] = {
      {{0, 0, 0}, 60, {0, 0, 0}},
      {{0, 90, 0}, 60, {0, 90, 0}},
      {{0, 90, 0}, 30, {0, 90, 0}},
      {{0, 90, 0}, 7, {0, 90, 0}},
      {{-45, 0, 0}, 60, {315, 0, 0}},
  };
  for (const Case& c : cases) {
    FxFixture f;
    Object& o = f.object("Spinner");
    auto& spin = f.add<kelu_rotate>(o);
    spin.rotate_x = c.rates.x;
    spin.rotate_y = c.rates.y;
    spin.rotate_z = c.rates.z;
    f.enter();
    f.frames(c.frames_per_second, 1.0 / c.frames_per_second);
    EXPECT_TRUE(same_rotation(o.transform().local_rotation(), euler_rotation(c.turned), 0.01))
        << c.frames_per_second << " frames a second";
  }
}

TEST(kelu_rotate, UnderATiltedParentSpinsAboutItsOwnTiltedAxes) {
  FxFixture f;
  Object& tilt = f.object("Tilt", nullptr, {}, {0, 0, 90});
  Object& spinner = f.object("Spinner", &tilt, {}, {90, 0, 0});  // own forward points down its parent
  f.add<kelu_rotate>(spinner).rotate_z = 90;
  f.enter();
  // Sixty frames of 1/60 s at 90 degrees a second make the quarter turn.
  f.frames(60);
  // A quarter turn about its own forward: forward stays, right turns onto the old up.
  EXPECT_TRUE(near(spinner.transform().forward(), {1, 0, 0}, 1e-3F));
  // The parent's tilt carries its down direction to world +x, and the spinner's own up points
  // along world +z before it spins.
  EXPECT_TRUE(near(spinner.transform().right(), {0, 0, 1}, 1e-3F));
}

// Each camera tests one condition: Off is main but hidden, Side is active but not main, and Main
// is both. Off is created and given its camera before Main, so it comes first once shown. The
// stand's own turn of 45 degrees must not leak into the board's world rotation.
struct BillBoardRig : FxFixture {
  Object& parent = object("Stand", nullptr, {1, 1, 1}, {0, 45, 0});
  Object& board = object("Board", &parent, {0, 2, 0}, {10, 0, 0});
  Object& off_cam = object("Off", nullptr, {}, {0, 10, 0});
  Object& side_cam = object("Side", nullptr, {}, {0, 20, 0});
  Object& main_cam = object("Main", nullptr, {}, {10, 20, 30});

  BillBoardRig() {
    add<BillBoard>(board);
    add<Camera>(off_cam).main = true;  // main, but switched off below
    add<Camera>(side_cam);
    add<Camera>(main_cam).main = true;
    off_cam.hide();
  }
};

TEST(BillBoard, TakesTheFirstActiveMainCamerasWholeRotationAndNeverMoves) {
  BillBoardRig r;
  r.enter();
  r.frame();
  EXPECT_TRUE(same_rotation(r.board.transform().rotation(), euler_rotation({10, 20, 30}))) << "roll included";
  // The stand's turn is about the vertical, so it leaves the offset (0, 2, 0) alone: (1, 1, 1)
  // plus that is (1, 3, 1).
  EXPECT_TRUE(near(r.board.transform().position(), {1, 3, 1}));

  r.main_cam.transform().set_local_rotation(euler_rotation({0, 0, 75}));
  r.frame();
  EXPECT_TRUE(same_rotation(r.board.transform().rotation(), euler_rotation({0, 0, 75}))) << "every frame";

  r.off_cam.show();  // now the first active main camera
  r.frame();
  EXPECT_TRUE(same_rotation(r.board.transform().rotation(), euler_rotation({0, 10, 0})));
}

TEST(BillBoard, NoMainCameraIsAMissingReferenceEveryFrame) {
  BillBoardRig r;
  // Leaves no candidate: Off is hidden as well and Side is not marked main.
  r.main_cam.hide();
  r.enter();
  r.frames(2);
  EXPECT_TRUE(r.logged_missing("BillBoard on Stand/Board: main camera"));
  EXPECT_EQ(r.log.lines().size(), 2U);
  // With no camera to copy, the board keeps the rotation it was built with.
  EXPECT_TRUE(same_rotation(r.board.transform().local_rotation(), euler_rotation({10, 0, 0})));
}

TEST(DestroyScript, HandsItsObjectOverOnceBeforeItsFirstFrame) {
  struct Case {
    std::int32_t destroy_time;
    std::uint64_t gone_at;
  };
  // Positive times name the frame in which the object is gone; zero and negative ones all mean
  // frame 1. INT32_MIN would expose a conversion that turns a negative time into a huge wait.
  const Case cases[] = {{30, 30}, {3, 3}, {-5, 1}, {INT32_MIN, 1}, {0, 1}};
  for (const Case& c : cases) {
    FxFixture f;
    Object& o = f.object("Doomed");
    Object& child = f.object("Part", &o);
    f.add<DestroyScript>(o).destroyTime = c.destroy_time;
    f.enter();
    EXPECT_EQ(f.framework->waiting(), 0U) << "not handed over at creation";
    // Taken while the child exists, so its end can be checked later without touching a destroyed
    // object.
    const Ref<Object> part = child.ref("part");
    std::uint64_t gone = 0;
    // Forty frames exceed the longest case of 30, so an object that never goes leaves gone at 0
    // and fails the comparison below. Until it goes, waiting() must stay at 1.
    for (int i = 0; i < 40 && gone == 0; ++i) {
      f.frame();
      if (f.engine.scene()->find("Doomed") == nullptr) gone = f.engine.frame_count();
      else EXPECT_EQ(f.framework->waiting(), 1U);
    }
    EXPECT_EQ(gone, c.gone_at) << "destroyTime " << c.destroy_time;
    // The script sits on the parent only, so this shows that the child goes with it.
    EXPECT_FALSE(part.alive());
  }
}

}  // namespace
}  // namespace fl::test
