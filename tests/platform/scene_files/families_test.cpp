/*
 * Checks that class templates registered once per fighter, or once per fighter and level, can be
 * reached through the names built for each member. The fixture fills the shared registry before
 * each test. The first test looks names up, the second writes a static through its registered
 * accessor, and the third loads a scene that sets fields by those names.
 */
#include <gtest/gtest.h>

#include "platform/scene_files/scene_loader.hpp"
#include "platform/scene_files/scene_types.hpp"

namespace fl::scene_test {
namespace {

struct FamiliesTest : ::testing::Test {
  void SetUp() override { register_scene_types(); }
};

TEST_F(FamiliesTest, EveryMemberIsFoundUnderItsOwnNames) {
  for (Fighter f : kFighters) {
    const std::string t(tag(f));
    EXPECT_NE(registry().find("Panel_" + t), nullptr) << t;
    for (Level n : kLevels) EXPECT_NE(registry().find("Tally_" + t + "_Level" + std::to_string(n)), nullptr) << t << n;
  }
  const TypeInfo* tally = registry().find("Tally_CH10_Level3");
  ASSERT_NE(tally, nullptr);
  EXPECT_EQ(tally, (&TypeSlot<Tally<Fighter::CH10, 3>>::get()));
  EXPECT_NE(tally->find_field("cashValue_CH10Lv3"), nullptr);
  // The level is part of the field name, so the Level3 member does not answer to Lv2. Buttons run
  // from 1 to five times the level, so 15 is the last one here and 5 is the last for Level1.
  EXPECT_EQ(tally->find_field("cashValue_CH10Lv2"), nullptr);
  EXPECT_NE(tally->find_field("Button_Level3_15"), nullptr);
  EXPECT_EQ(tally->find_field("Button_Level3_16"), nullptr);
  EXPECT_EQ(registry().find("Tally_CH10_Level1")->find_field("Button_Level1_6"), nullptr);
  const TypeInfo* panel = registry().find("Panel_Boss1");
  ASSERT_NE(panel, nullptr);
  EXPECT_NE(panel->find_operation("Update_Level"), nullptr);
  EXPECT_EQ(panel->cpp_type, typeid(Panel<Fighter::Boss1>));
}

TEST_F(FamiliesTest, StaticsArePerMember) {
  using Mine = Tally<Fighter::CH10, 3>;
  using Other = Tally<Fighter::CH10, 2>;
  Mine::TotalCash = 0;
  Other::TotalCash = 0;
  auto component = TypeSlot<Mine>::get().create();
  *static_cast<std::int32_t*>(TypeSlot<Mine>::get().find_field("TotalCash")->access(*component)) = 12;
  EXPECT_EQ(Mine::TotalCash, 12);
  EXPECT_EQ(Other::TotalCash, 0);
  // A static outlives the test that wrote it, so it goes back to zero.
  Mine::TotalCash = 0;
}

TEST_F(FamiliesTest, ASceneReachesTheMemberAndTheArrayElementByName) {
  auto scene = load_scene(R"({"objects": [
    {"path": "B"},
    {"path": "T", "components": [{"type": "Tally_CH10_Level3",
      "fields": {"cashValue_CH10Lv3": 7, "Button_Level3_15": "B", "Button_Level3_1": "T"}}]}
  ]})",
                          "f.json", "F", 0);
  auto* t = scene->find("T")->component<Tally<Fighter::CH10, 3>>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->cashValue, 7);
  // Names count from 1 and the array from 0, so Button_Level3_15 is buttons[14].
  EXPECT_EQ(t->buttons[14].peek(), scene->find("B"));
  EXPECT_EQ(t->buttons[0].peek(), scene->find("T"));
  EXPECT_FALSE(t->buttons[1].is_set());
}

}  // namespace
}  // namespace fl::scene_test
