#include <gtest/gtest.h>

#include "menus/loading_next_scene.hpp"
#include "menus/menus_rig.hpp"
#include "support/scene_list.hpp"

namespace fl::test {
namespace {

void loading_screen(Scene& s) { MenusRig::add<LoadingNextScene>(s.add_object("Loading", nullptr, true)); }

// Build order: a loading screen, the menu, a second loading screen, and a last one at the end.
struct LoadingScreen : ::testing::Test, MenusRig {
  SceneList scenes;

  LoadingScreen() {
    scenes.add("Boot", loading_screen).add("Menu").add("Interlude", loading_screen).add("End", loading_screen);
    engine.set_scene_source(&scenes);
  }
};

TEST_F(LoadingScreen, LoadsTheSceneAfterTheActiveOneThreeSecondsAfterItsFirstFrame) {
  for (const int at : {0, 2}) {
    SCOPED_TRACE(at);
    engine.load_scene_now(at);
    frame();  // its first frame
    run_for(2.95);
    EXPECT_EQ(engine.active_scene_index(), at);
    run_for(0.05);
    EXPECT_EQ(engine.active_scene_index(), at + 1);
  }
}

TEST_F(LoadingScreen, TheWaitIsInGameTimeAndStandsStillAtTimeScaleZero) {
  engine.time().set_scale(0.0);
  engine.load_scene_now(0);
  frame();
  run_for(30.0);
  EXPECT_EQ(engine.active_scene_index(), 0);
  engine.time().set_scale(1.0);
  run_for(2.95);
  EXPECT_EQ(engine.active_scene_index(), 0);
  run_for(0.05);
  EXPECT_EQ(engine.active_scene_index(), 1);
}

TEST_F(LoadingScreen, ASceneLoadedDuringTheWaitEndsTheCountdownWithItsScene) {
  // The only way another scene becomes active here is a load, which replaces the loading
  // screen and its countdown: nothing follows from the old countdown.
  engine.load_scene_now(0);
  frame();
  run_for(1.0);
  engine.load_scene_now(1);
  run_for(5.0);
  EXPECT_EQ(engine.active_scene_index(), 1);
}

TEST_F(LoadingScreen, PastTheLastSceneTheLoadingScreenStaysAndTheIndexIsLogged) {
  engine.load_scene_now(3);
  const Scene* last = engine.scene();
  frame();
  run_for(3.0);
  EXPECT_EQ(engine.scene(), last);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "scene load failed: no scene with build index 4: the build order ends at 3"}));
  run_for(10.0);  // the game goes on in it, and the countdown is not repeated
  EXPECT_EQ(engine.scene(), last);
  EXPECT_EQ(log.lines().size(), 1U);
}

}  // namespace
}  // namespace fl::test
