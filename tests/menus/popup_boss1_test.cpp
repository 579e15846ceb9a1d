/*
 * Runs the boss popup of a select screen through simulated frames and checks which of two hidden
 * objects, its instruction or the boss button, is shown once 1.5 s of game time have passed.
 * PopupBoss1 makes the choice from a stored setting and reaches the button through the live
 * Unlock_Boss1 instance. Scenes are replaced between visits while the settings outlive them, so a
 * confirmation in one visit is what the next one reads.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "menus/menus_rig.hpp"
#include "menus/popup_boss1.hpp"
#include "menus/unlock_boss1.hpp"

namespace fl::test {
namespace {

constexpr const char* kKey = "show_Popup_Boss1";

// One visit of the select screen: the popup and the boss button, both hidden at the start.
struct BossPopup : ::testing::Test, MenusRig {
  PopupBoss1* popup = nullptr;
  Object* instruction = nullptr;
  Object* boss_button = nullptr;

  // Replaces the scene, so pointers kept from an earlier visit are dead afterwards; all three
  // members are set again here. A stored value or time scale meant to hold from the first frame
  // must be set before the call.
  void visit() {
    auto scene = std::make_unique<Scene>("select", 0);
    Object& p = scene->add_object("Popup", nullptr, true);
    instruction = &scene->add_object("Instruction", &p, false);
    popup = &add<PopupBoss1>(p);
    bind(*popup, "instruction", instruction->anchor());
    Object& b = scene->add_object("Boss", nullptr, true);
    boss_button = &scene->add_object("Button", &b, false);
    bind(add<Unlock_Boss1>(b), "Button_Boss", boss_button->anchor());
    engine.adopt_scene(std::move(scene));
    frame();  // the first frame: the routine starts
  }
  bool popup_shown() const { return instruction->active_self(); }
  bool boss_shown() const { return boss_button->active_self(); }
};

struct Visit {
  std::optional<int> stored;
  bool confirmed;
};
struct BossPopupVisits : BossPopup, ::testing::WithParamInterface<Visit> {};

// The checks sit on both sides of the deadline: 1.45 s is 87 frames of 1/60 s, and the next 0.05 s
// adds three, which makes 90 frames or 1.5 s.
TEST_P(BossPopupVisits, TheStoredValueWhenTheWaitEndsDecidesBetweenPopupAndBossButton) {
  if (GetParam().stored) settings.set_int(kKey, *GetParam().stored);
  const bool confirmed = GetParam().confirmed;
  visit();
  run_for(1.45);
  EXPECT_FALSE(popup_shown());
  EXPECT_FALSE(boss_shown());
  run_for(0.05);
  EXPECT_EQ(popup_shown(), !confirmed);
  EXPECT_EQ(boss_shown(), confirmed);
  run_for(3.0);  // decided once per visit
  EXPECT_EQ(popup_shown(), !confirmed);
  EXPECT_EQ(boss_shown(), confirmed);
}

// An absent key counts like 0 and brings the popup, while 1, 7 and -1 bring the boss button: what
// matters is nonzero, not exactly 1.
INSTANTIATE_TEST_SUITE_P(StoredValues, BossPopupVisits,
                         ::testing::Values(Visit{std::nullopt, false}, Visit{0, false}, Visit{1, true}, Visit{7, true},
                                           Visit{-1, true}),
                         [](const ::testing::TestParamInfo<Visit>& param_info) {
                           const auto& v = param_info.param.stored;
                           // Each name opens with a letter: CTest misreads a name of digits alone.
                           if (!v) return std::string("absent");
                           return *v < 0 ? "minus" + std::to_string(-*v) : "value" + std::to_string(*v);
                         });

TEST_F(BossPopup, ConfirmingHidesThePopupAndTheBossButtonFollowsOnTheNextVisit) {
  visit();
  run_for(1.5);
  ASSERT_TRUE(popup_shown());
  call(*popup, "ok");
  EXPECT_FALSE(popup_shown());
  EXPECT_EQ(settings.find(kKey), std::optional<SettingValue>(1));
  call(*popup, "ok");  // again: hidden, 1 stored, nothing more
  run_for(3.0);
  EXPECT_FALSE(popup_shown());
  EXPECT_FALSE(boss_shown()) << "not in the visit of the confirmation";

  visit();
  run_for(1.5);
  EXPECT_TRUE(boss_shown());
  EXPECT_FALSE(popup_shown());
}

// Confirming at 1.0 s stores 1 half a second before the routine decides, so the value must be read
// at the end of the wait and not at its start.
TEST_F(BossPopup, AConfirmationBeforeTheWaitEndsShowsTheBossButtonInTheSameVisit) {
  visit();
  instruction->show();  // shown by the scene itself
  run_for(1.0);
  call(*popup, "ok");
  run_for(0.5);
  EXPECT_TRUE(boss_shown());
  EXPECT_FALSE(popup_shown());
}

TEST_F(BossPopup, TheWaitIsInGameTimeAndStandsStillAtTimeScaleZero) {
  engine.time().set_scale(0.0);
  visit();
  run_for(10.0);
  EXPECT_FALSE(popup_shown());
  engine.time().set_scale(1.0);
  run_for(1.45);
  EXPECT_FALSE(popup_shown());
  run_for(0.05);
  EXPECT_TRUE(popup_shown());
}

TEST_F(BossPopup, TheLastBossButtonCreatedIsTheOneShown) {
  settings.set_int(kKey, 1);
  visit();
  Object& second = engine.scene()->add_object("Second", nullptr, false);
  // Added after the first frame but before the wait ends, this component takes over as the
  // instance although it sits on the same object as the first.
  bind(add<Unlock_Boss1>(*engine.scene()->find("Boss")), "Button_Boss", second.anchor());
  run_for(1.5);
  EXPECT_TRUE(second.active_self());
  EXPECT_FALSE(boss_shown());
}

TEST_F(BossPopup, WithNoBossButtonInTheVisitTheRoutineLogsTheMissingInstance) {
  settings.set_int(kKey, 1);
  visit();
  // The next visit holds the popup alone: the live instance is the last visit's, now destroyed.
  auto scene = std::make_unique<Scene>("popup only", 1);
  Object& p = scene->add_object("Popup", nullptr, true);
  // The instruction stays unbound on purpose of the case: with 1 stored, the routine takes the
  // boss button's branch and does not need it.
  add<PopupBoss1>(p);
  engine.adopt_scene(std::move(scene));
  frame();
  run_for(1.5);
  EXPECT_EQ(log.count("missing reference in PopupBoss1 on Popup: Unlock_Boss1.instance has been destroyed"), 1U);
  run_for(1.0);
  EXPECT_EQ(engine.running_routines(), 0U);
}

}  // namespace
}  // namespace fl::test
