/*
 * Checks when the engine makes its calls on components: create, start, fixed step, frame and
 * focus. Each test builds a scene, hands it to the engine, drives frames of a chosen length and
 * compares what the components recorded. The list is cleared between stages, so that each
 * comparison covers one stage.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine_fixture.hpp"

namespace fl::test {
namespace {

using Calls = std::vector<std::string>;

TEST(Lifecycle, CallsComeInTheWrittenOrderAndFollowActivity) {
  EngineFixture f;
  auto scene = std::make_unique<Scene>("test", 0);
  Object& a = scene->add_object("A", nullptr, true);
  Object& hidden = scene->add_object("H", nullptr, false);
  Object& child = scene->add_object("C", &a, true);
  f.add<Probe>(a);
  f.add<Probe>(hidden);
  f.add<Probe>(child);
  f.engine.adopt_scene(std::move(scene));
  EXPECT_EQ(calls(), (Calls{"A.create", "C.create"})) << "only active objects are created";

  calls().clear();
  f.frame(0.02);
  EXPECT_EQ(calls(), (Calls{"A.start", "C.start", "A.fixed", "C.fixed", "A.frame", "C.frame"}));

  calls().clear();
  // A is hidden after its start and H is shown before it was ever created, so one frame shows both
  // directions.
  a.hide();  // the child goes inactive with its parent
  hidden.show();
  // A frame of zero length gives no fixed step, so no "fixed" entry is expected below.
  f.frame(0.0);
  EXPECT_EQ(calls(), (Calls{"H.create", "H.start", "H.frame"}));

  calls().clear();
  a.show();
  f.engine.set_focus(false);
  f.frame(0.0);
  EXPECT_EQ(calls(), (Calls{"A.focus-", "C.focus-", "H.focus-", "A.frame", "C.frame", "H.frame"}))
      << "frame calls stay in creation order; shown again means no second create or start";
}

TEST(Lifecycle, ComponentShownBeforeItsFirstFrameAndHiddenAgainStartsOnlyWhenActive) {
  EngineFixture f;
  auto scene = std::make_unique<Scene>("test", 0);
  Object& o = scene->add_object("O", nullptr, true);
  f.add<Probe>(o);
  f.engine.adopt_scene(std::move(scene));
  // The create call already came with adopt_scene, but the start is still owed when the object is
  // hidden.
  o.hide();
  calls().clear();
  f.frame(0.0);
  EXPECT_TRUE(calls().empty());
  o.show();
  f.frame(0.0);
  EXPECT_EQ(calls(), (Calls{"O.start", "O.frame"}));
}

struct FixedCase {
  double frame_seconds;
  int frames;
  double scale;
  // Frame length times frames times scale, divided by the 0.02 s step: 0.1 * 10 * 0.5 = 0.5 s
  // gives 25.
  int expected_fixed_steps;
};

class FixedSteps : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedSteps, FollowGameTime) {
  const FixedCase c = GetParam();
  EngineFixture f;
  auto scene = std::make_unique<Scene>("test", 0);
  f.add<Probe>(scene->add_object("P", nullptr, true));
  f.engine.adopt_scene(std::move(scene));
  f.engine.time().set_scale(c.scale);
  for (int i = 0; i < c.frames; ++i) f.frame(c.frame_seconds);
  // The create and start entries are still in the list, so only the fixed steps are counted.
  EXPECT_EQ(std::count(calls().begin(), calls().end(), "P.fixed"), c.expected_fixed_steps);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, FixedSteps,
                         ::testing::Values(FixedCase{1.0 / 60.0, 60, 1.0, 50},  // 1 s at 60 fps
                                           FixedCase{0.02, 10, 1.0, 10},        // one per frame
                                           FixedCase{0.1, 3, 1.0, 15},          // five per frame
                                           FixedCase{0.005, 8, 1.0, 2},         // one in four frames
                                           FixedCase{0.1, 10, 0.0, 0},          // none at time scale 0
                                           FixedCase{0.1, 10, 0.5, 25},
                                           // over an hour of play: rounding must not drop a step
                                           FixedCase{0.01, 400000, 1.0, 200000}));

class DeltaReader : public Component {
 public:
  // Must be set before the first frame, as both hooks follow it without a check.
  std::vector<double>* seen = nullptr;
  void on_fixed_step() { seen->push_back(time().delta()); }
  void on_frame() { seen->push_back(time().delta()); }
};

TEST(Lifecycle, DeltaInsideAFixedStepIsTheStepLength) {
  EngineFixture f;
  registry().add<DeltaReader>("DeltaReader");
  std::vector<double> seen;
  auto scene = std::make_unique<Scene>("test", 0);
  f.add<DeltaReader>(scene->add_object("D", nullptr, true)).seen = &seen;
  f.engine.adopt_scene(std::move(scene));
  f.frame(0.05);
  // 0.05 s holds two steps of 0.02 s and leaves 0.01 s over, too little for a third.
  ASSERT_EQ(seen.size(), 3U);  // two fixed steps, then the frame call
  EXPECT_DOUBLE_EQ(seen[0], 0.02);
  EXPECT_DOUBLE_EQ(seen[1], 0.02);
  EXPECT_DOUBLE_EQ(seen[2], 0.05);
}

}  // namespace
}  // namespace fl::test
