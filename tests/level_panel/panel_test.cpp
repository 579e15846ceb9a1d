/*
 * Stores purchase markers in the settings, lets a level panel refresh before its first frame and
 * compares all it shows with a one-line picture. A refresh reads the markers of the panel's own
 * fighter, keeps the token markers in Lv1 to Lv3 and sets states, bars, offers and texts from what
 * it finds. Further tests cover the static instance, which leads to the last panel created and can
 * outlive it, and the registered names.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "economy/game_fixture.hpp"
#include "economy/panel_rig.hpp"
#include "level_panel/fwd.hpp"
#include "level_panel/unlock_object.hpp"

namespace fl::test {
namespace {

// Matches the scene as PanelRig builds it, so this picture means that the refresh found no
// matching marker test and left everything alone.
const std::string kUntouched = "states 0123 | bars 123 | offers  | - -";

struct MarkerCase {
  const char* what;
  std::vector<std::pair<std::string, std::int32_t>> markers;  // keys of fighter CH2
  std::string picture;
  // Token marker values as read, even odd ones; coin markers do not appear here.
  std::array<std::int32_t, 3> lv;  // Lv1, Lv2, Lv3 after the refresh
};

void PrintTo(const MarkerCase& c, std::ostream* os) { *os << c.what; }

class PanelMarkers : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(PanelMarkers, RefreshBeforeFirstFrameShowsWhatTheMarkersSay) {
  const MarkerCase& c = GetParam();
  GameFixture f;
  PanelRig<Fighter::CH2> rig(f);
  // Stored before the frame, whose refresh is the only one ahead of the first comparison.
  for (const auto& [key, value] : c.markers) f.settings.set_int(key, value);
  f.enter();
  f.frame();
  EXPECT_EQ(rig.picture(), c.picture);
  EXPECT_EQ((std::array{rig.panel->Lv1, rig.panel->Lv2, rig.panel->Lv3}), c.lv);

  rig.panel->Update_Level();
  EXPECT_EQ(rig.picture(), c.picture) << "a second refresh on the same markers changes nothing";
}

// In this table Buy_Level1 appears whenever level 1 has no coin marker, so 3 tokens give offers 12
// where 3000 coins give 2, and level 2 alone gives 13. An offer shown for a lower level stays:
// levels 1 and 2 by coins give 23. State, bars and texts follow the highest level found. A coin
// marker of 1500 or 6000 is neither absent nor a price step of level 1, so not even the level 0
// state is set.
INSTANTIATE_TEST_SUITE_P(
    Markers, PanelMarkers,
    ::testing::Values(
        MarkerCase{"nothing", {}, "states 0 | bars  | offers 1 | 1000 0", {0, 0, 0}},
        MarkerCase{"level1_coins", {{"CH2Lv1", 3000}}, "states 1 | bars 1 | offers 2 | 1250 1", {0, 0, 0}},
        MarkerCase{"level1_tokens", {{"CH2Lv1AD", 3}}, "states 1 | bars 1 | offers 12 | 1250 1", {3, 0, 0}},
        MarkerCase{"level1_both", {{"CH2Lv1", 1000}, {"CH2Lv1AD", 3}}, "states 1 | bars 1 | offers 2 | 1250 1",
                   {3, 0, 0}},
        MarkerCase{"levels12_coins", {{"CH2Lv1", 5000}, {"CH2Lv2", 10000}}, "states 2 | bars 12 | offers 23 | 1500 2",
                   {0, 0, 0}},
        MarkerCase{"levels123_coins",
                   {{"CH2Lv1", 1000}, {"CH2Lv2", 1000}, {"CH2Lv3", 1000}},
                   "states 3 | bars 123 | offers 23M | 2000 3",
                   {0, 0, 0}},
        MarkerCase{"levels123_tokens",
                   {{"CH2Lv1AD", 3}, {"CH2Lv2AD", 8}, {"CH2Lv3AD", 13}},
                   "states 3 | bars 123 | offers 123M | 2000 3",
                   {3, 8, 13}},
        MarkerCase{"level2_alone", {{"CH2Lv2", 4000}}, "states 2 | bars 12 | offers 13 | 1500 2", {0, 0, 0}},
        MarkerCase{"level3_alone", {{"CH2Lv3", 15000}}, "states 3 | bars 123 | offers 1M | 2000 3", {0, 0, 0}},
        // Values that are no price step or threshold of their level match no test at all.
        MarkerCase{"half_step", {{"CH2Lv1", 1500}}, kUntouched, {0, 0, 0}},
        MarkerCase{"above_level1", {{"CH2Lv1", 6000}}, kUntouched, {0, 0, 0}},
        MarkerCase{"negative", {{"CH2Lv1", -1000}}, kUntouched, {0, 0, 0}},
        // Test 1 still sees no coin marker of level 1; the odd token marker matches nothing.
        MarkerCase{"odd_token_marker", {{"CH2Lv1AD", 4}}, "states 0 | bars  | offers 1 | 1000 0", {4, 0, 0}}),
    [](const auto& test_case) { return std::string(test_case.param.what); });

// Both fighters own level 3 through the same 15000 coins; just the HP text differs, 20000 against
// 2000.
TEST(Panel, Level3HpTextDiffersForCH3Only) {
  GameFixture f;
  PanelRig<Fighter::CH3> ch3(f, "CH3");
  PanelRig<Fighter::Boss1> boss(f, "Boss1");
  f.settings.set_int("CH3Lv3", 15000);
  f.settings.set_int("Boss1Lv3", 15000);
  f.enter();
  f.frame();
  EXPECT_EQ(ch3.picture(), "states 3 | bars 123 | offers 1M | 20000 3");
  EXPECT_EQ(boss.picture(), "states 3 | bars 123 | offers 1M | 2000 3");
}

TEST(Panel, ReadsOnlyTheMarkersOfItsOwnTag) {
  GameFixture f;
  PanelRig<Fighter::CH1> ch1(f, "CH1");
  PanelRig<Fighter::CH10> ch10(f, "CH10");
  // CH1 is a prefix of CH10 and CH11, so a lookup by the start of a key would make CH1 seem to own
  // levels.
  for (const char* key : {"CH10Lv1", "CH10Lv2", "CH10Lv3"}) f.settings.set_int(key, 1000);
  f.settings.set_int("CH11Lv1AD", 3);
  f.enter();
  f.frame();
  EXPECT_EQ(ch1.picture(), "states 0 | bars  | offers 1 | 1000 0");
  EXPECT_EQ(ch10.picture(), "states 3 | bars 123 | offers 23M | 2000 3");
}

// A level 1 marker of 2000 shows just Buy_Level2, as 3000 does in the table above; the 3 in the
// picture is the offer the scene had shown.
TEST(Panel, NeverHidesAnOfferItDidNotShow) {
  GameFixture f;
  PanelRig<Fighter::CH2> rig(f);
  rig.offers[2]->show();  // Buy_Level3 shown by the scene
  f.settings.set_int("CH2Lv1", 2000);
  f.enter();
  f.frame();
  EXPECT_EQ(rig.picture(), "states 1 | bars 1 | offers 23 | 1250 1");
}

TEST(Panel, UpdateLevelReachesTheLastPanelCreatedOnly) {
  GameFixture f;
  PanelRig<Fighter::CH2> first(f, "First");
  f.enter();
  f.frame();
  ASSERT_EQ(UnlockObject_CH2::instance.peek(), first.panel);

  // The first panel now lives in the engine's scene; f.scene already holds the next, empty one.
  Object& root = *f.engine.scene()->find("First");
  UnlockObject_CH2& second = f.add<UnlockObject_CH2>(root);  // created now: it takes the instance at once
  // Both panels drive the same objects, so the picture cannot tell which of them refreshed; their
  // own Lv fields can.
  second.Start_Level0 = first.states[0]->ref();
  second.Start_Level1 = first.states[1]->ref();
  second.Start_Level2 = first.states[2]->ref();
  second.Start_Level3 = first.states[3]->ref();
  second.Bar_Lv1 = first.bars[0]->ref();
  second.Bar_Lv2 = first.bars[1]->ref();
  second.Bar_Lv3 = first.bars[2]->ref();
  second.Buy_Level1 = first.offers[0]->ref();
  second.Buy_Level2 = first.offers[1]->ref();
  second.Buy_Level3 = first.offers[2]->ref();
  second.Max_Level = first.offers[3]->ref();
  second.HpText = ref_to(*first.hp);
  second.LevelText = ref_to(*first.level);
  EXPECT_EQ(UnlockObject_CH2::instance.peek(), &second);

  f.settings.set_int("CH2Lv2AD", 8);
  f.frame();  // the second panel's own refresh before its first frame
  EXPECT_EQ(second.Lv2, 8);
  // The first panel had its refresh before its own first frame and does not repeat it on this one.
  EXPECT_EQ(first.panel->Lv2, 0);

  f.settings.set_int("CH2Lv3AD", 13);
  UnlockObject_CH2::instance->Update_Level();
  EXPECT_EQ(second.Lv3, 13);
  EXPECT_EQ(first.panel->Lv3, 0) << "the earlier panel is not refreshed";
}

TEST(Panel, InstanceOutlivesItsSceneAsAMissingReference) {
  GameFixture f;
  PanelRig<Fighter::CH2> rig(f);
  f.enter();
  f.frame();
  f.enter();  // an empty scene replaces the panel's
  // The reference still counts as set after its panel is gone, and using it throws; is_set alone
  // does not show that the panel is alive.
  ASSERT_TRUE(UnlockObject_CH2::instance.is_set());
  EXPECT_THROW(UnlockObject_CH2::instance->Update_Level(), MissingReference);
}

TEST(Panel, RegisteredUnderItsExactNames) {
  GameFixture f;
  const TypeInfo* type = registry().find("UnlockObject_Boss1");
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type, &TypeSlot<UnlockObject_Boss1>::get());
  std::vector<std::string> fields;
  for (const FieldInfo& field : type->fields) fields.push_back(field.name);
  EXPECT_EQ(fields, (std::vector<std::string>{"instance", "Lv1", "Lv2", "Lv3", "Bar_Lv1", "Bar_Lv2", "Bar_Lv3",
                                              "Start_Level0", "Start_Level1", "Start_Level2", "Start_Level3",
                                              "Buy_Level1", "Buy_Level2", "Buy_Level3", "Max_Level", "HpText",
                                              "LevelText"}));
  EXPECT_TRUE(type->fields.front().is_static);
  EXPECT_NE(type->find_operation("Update_Level"), nullptr);
  for (Fighter fighter : kFighters) {
    EXPECT_NE(registry().find("UnlockObject_" + std::string(tag(fighter))), nullptr) << tag(fighter);
  }
}

}  // namespace
}  // namespace fl::test
