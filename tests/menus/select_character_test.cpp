/*
 * Presses fighter choices on a select screen by their registered names, then checks which objects
 * are shown and how often the sound played. A fighter has one object in each of four groups, and a
 * choice switches all 52 objects before it plays the sound, so field order decides the outcome
 * where two fields share an object. Apart from the registration test, each test first builds the
 * scene and then reads the objects back in field order.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "menus/select_character.hpp"
#include "menus/menus_rig.hpp"
#include "platform/audio/sound_source.hpp"

namespace fl::test {
namespace {

// Fighters of the select screen in field order, as the scene names them.
const std::array<const char*, 13> kNumbers{"01", "02", "03", "04", "05", "06", "07",
                                           "08", "09", "10", "11", "12", "Boss"};
const std::array<const char*, 4> kGroups{"Model_Ch", "UI_Portrait", "System_Select_Ch", "Start_"};

// Takes indexes, not fighter numbers: group 1 with fighter 9 gives UI_Portrait10, and group 3 with
// fighter 12 gives Start_Boss.
std::string field_name(std::size_t group, std::size_t fighter) {
  return std::string(kGroups[group]) + kNumbers[fighter];
}

// A select screen whose 52 fields each hold an object named after the field.
struct SelectScreen : ::testing::Test, MenusRig {
  Select_Character* select = nullptr;
  std::vector<Object*> objects;  // in field order

  // Call it once per test, because the objects are appended to the list. audioSource is not bound
  // here, so the component depends on a SoundSource on its own holder, and passing false leaves it
  // without one.
  void build(bool with_sound_source = true) {
    auto scene = std::make_unique<Scene>("select", 0);
    Object& holder = scene->add_object("Select", nullptr, true);
    select = &add<Select_Character>(holder);
    if (with_sound_source) add<SoundSource>(holder);
    select->SelectSound.bind(clip_named("select"));
    for (std::size_t g = 0; g < kGroups.size(); ++g) {
      for (std::size_t f = 0; f < kNumbers.size(); ++f) {
        // Starts with a mix of shown and hidden objects, so a choice has to switch in both
        // directions. In group 0 fighters 0, 3, 6, 9 and 12 are shown, in group 1 fighters 2, 5, 8
        // and 11.
        Object& o = scene->add_object(field_name(g, f), nullptr, (g + f) % 3 == 0);
        bind(*select, field_name(g, f), o.anchor());
        objects.push_back(&o);
      }
    }
    engine.adopt_scene(std::move(scene));
    frame();
  }

  std::vector<std::string> shown() const {
    std::vector<std::string> names;
    for (const Object* o : objects) {
      if (o->active_self()) names.push_back(o->name());
    }
    return names;
  }
  std::size_t sounds() { return engine.audio().count("select"); }
};

TEST_F(SelectScreen, FieldsAndOperationsAreRegisteredUnderTheGameNamesInOrder) {
  const TypeInfo& type = TypeSlot<Select_Character>::get();
  ASSERT_EQ(type.fields.size(), 54U);
  for (std::size_t g = 0; g < kGroups.size(); ++g) {
    // Fields run group by group, 13 to a group: System_Select_Ch10 is group 2, fighter 9, so its
    // index is 2 * 13 + 9 = 35. The two sound fields follow at 52 and 53.
    for (std::size_t f = 0; f < kNumbers.size(); ++f) EXPECT_EQ(type.fields[g * 13 + f].name, field_name(g, f));
  }
  EXPECT_EQ(type.fields[52].name, "SelectSound");
  EXPECT_EQ(type.fields[53].name, "audioSource");
  std::vector<std::string> ops;
  for (const OperationInfo& op : type.operations) ops.push_back(op.name);
  // Buttons reach these operations by name, so the spelling is part of the contract: CH for 1 to
  // 9, Ch from 10 on.
  EXPECT_EQ(ops, (std::vector<std::string>{"Select_CH1", "Select_CH2", "Select_CH3", "Select_CH4", "Select_CH5",
                                           "Select_CH6", "Select_CH7", "Select_CH8", "Select_CH9", "Select_Ch10",
                                           "Select_Ch11", "Select_Ch12", "Select_Boss"}));
}

TEST_F(SelectScreen, ASelectionShowsExactlyTheChosenFightersFourWhateverWasShownBefore) {
  build();
  const std::vector<std::string> ch10{"Model_Ch10", "UI_Portrait10", "System_Select_Ch10", "Start_10"};
  // From the scene's own mixed state, from all shown, from another fighter's choice.
  call(*select, "Select_Ch10");
  EXPECT_EQ(shown(), ch10);
  for (Object* o : objects) o->show();
  call(*select, "Select_Ch10");
  EXPECT_EQ(shown(), ch10);
  call(*select, "Select_Boss");
  EXPECT_EQ(shown(), (std::vector<std::string>{"Model_ChBoss", "UI_PortraitBoss", "System_Select_ChBoss", "Start_Boss"}));
  call(*select, "Select_Ch10");
  EXPECT_EQ(shown(), ch10);
  EXPECT_EQ(sounds(), 4U) << "once per selection, after the switches";
}

TEST_F(SelectScreen, TheSameFighterTwicePlaysTheSoundTwice) {
  build();
  call(*select, "Select_CH3");
  call(*select, "Select_CH3");
  EXPECT_EQ(shown(), (std::vector<std::string>{"Model_Ch03", "UI_Portrait03", "System_Select_Ch03", "Start_03"}));
  EXPECT_EQ(sounds(), 2U);
}

// With one object in Start_01 and Start_02, choosing fighter 1 shows it through the first field
// and then hides it through the second, so it ends hidden. Choosing fighter 2 hides it first and
// shows it last.
TEST_F(SelectScreen, WhereOneObjectFillsTwoFieldsTheLaterSwitchDecides) {
  build();
  const struct {
    const char* first;
    const char* second;
    const char* operation;
    bool shown;
  } cases[] = {
      {"Start_01", "Start_02", "Select_CH1", false},
      {"Start_01", "Start_02", "Select_CH2", true},
      {"Model_Ch01", "UI_Portrait02", "Select_CH1", false},  // portraits come after models
      {"Model_Ch01", "UI_Portrait02", "Select_CH2", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + "+" + c.second + " " + c.operation);
    // Starts in the opposite of the expected state, so a case cannot pass without a switch. A new
    // object per case keeps earlier bindings from touching it.
    Object& both = engine.scene()->add_object(std::string("Both") + c.operation + c.first, nullptr, !c.shown);
    bind(*select, c.first, both.anchor());
    bind(*select, c.second, both.anchor());
    call(*select, c.operation);
    EXPECT_EQ(both.active_self(), c.shown);
  }
}

TEST_F(SelectScreen, NothingIsSwitchedOrPlayedBeforeTheFirstPress) {
  build();
  const std::vector<std::string> at_start = shown();
  // The groups start with 5, 4, 4 and 5 objects shown, which makes 18 of the 52.
  ASSERT_EQ(at_start.size(), 18U);  // the scene's own mix, every third object
  run_for(2.0);
  EXPECT_EQ(shown(), at_start);
  EXPECT_EQ(sounds(), 0U);
}

TEST_F(SelectScreen, WithNoSoundSourceTheSwitchesAreMadeAndTheMissingSourceLogged) {
  build(false);
  call(*select, "Select_CH2");
  EXPECT_EQ(shown(), (std::vector<std::string>{"Model_Ch02", "UI_Portrait02", "System_Select_Ch02", "Start_02"}));
  EXPECT_EQ(log.count("missing reference in Select_Character on Select: audioSource is not set"), 1U);
}

}  // namespace
}  // namespace fl::test
