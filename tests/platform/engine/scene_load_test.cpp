/*
 * Checks scene changes asked for by index or by name. A request only takes effect in a later
 * frame() call, and one that cannot be met leaves the current scene in place and writes to the
 * log. The fixture offers three scenes and loads the first at once.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/engine/engine_fixture.hpp"
#include "platform/engine/scene_switch.hpp"
#include "platform/ui/button.hpp"
#include "support/scene_list.hpp"

namespace fl::test {
namespace {

struct SceneLoads : ::testing::Test, EngineFixture {
  SceneList scenes;

  SceneLoads() {
    // The scenes get the indices 0, 1 and 2 in this order, and only One holds the object Kept.
    scenes.add("One", [](Scene& s) { s.add_object("Kept", nullptr, true); }).add("Two").add("Three");
    engine.set_scene_source(&scenes);
    engine.load_scene_now(0);
  }

  // A button on the current scene whose press loads the scene named `name`.
  Object& switch_button(const std::string& name) {
    Object& o = engine.scene()->add_object("To" + name, nullptr, true);
    auto& to = add<SceneSwitch>(o);
    to.scene = name;
    // The press calls Load through the registered operation, so the name set above is what the
    // switch looks for.
    add<Button>(o).add_binding(to.self<Component>(), *TypeSlot<SceneSwitch>::get().find_operation("Load"));
    return o;
  }
};

TEST_F(SceneLoads, ARequestForAnIndexWithNoSceneKeepsTheSceneAndNamesTheIndex) {
  const struct {
    int index;
    const char* line;
  } cases[] = {
      {3, "scene load failed: no scene with build index 3: the build order ends at 2"},
      {-1, "scene load failed: no scene with build index -1: the build order ends at 2"},
      {INT_MAX, "scene load failed: no scene with build index 2147483647: the build order ends at 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    // The same pointer afterwards shows that the scene was neither replaced nor loaded anew.
    const Scene* before = engine.scene();
    engine.request_scene_load(c.index);
    frame();
    EXPECT_EQ(engine.scene(), before);
    ASSERT_NE(engine.scene()->find("Kept"), nullptr);
    EXPECT_EQ(log.count(c.line), 1U);
    frame();  // the request is used up: no second attempt, and frames go on
    EXPECT_EQ(log.count(c.line), 1U);
  }
  engine.request_scene_load(1);
  frame();
  EXPECT_EQ(engine.active_scene_index(), 1) << "a good request after the refused ones still loads";
}

TEST_F(SceneLoads, ASceneSwitchLoadsItsNamedSceneAtTheEndOfTheFrame) {
  Object& button = switch_button("Three");
  ASSERT_EQ(engine.press(button), PressResult::pressed);
  EXPECT_EQ(engine.active_scene_index(), 0) << "not inside the press";
  frame();
  EXPECT_EQ(engine.scene()->name(), "Three");
}

TEST_F(SceneLoads, ASceneSwitchToANameNotInTheBuildOrderLogsAndStays) {
  Object& button = switch_button("Four");
  engine.press(button);
  frame();
  EXPECT_EQ(engine.active_scene_index(), 0);
  // An unknown name is logged as an error of the SceneSwitch component, unlike a bad index, which
  // is logged as a failed load.
  EXPECT_EQ(log.count("error in SceneSwitch on ToFour: no scene \"Four\" in the build order"), 1U);
}

}  // namespace
}  // namespace fl::test
