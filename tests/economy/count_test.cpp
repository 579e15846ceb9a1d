/*
 * Checks the counters that show a fighter's stored count and offer one price step out of 5, 10 or
 * 15. A rig builds the counter, its buttons and two labels in a scene; a test seeds the settings,
 * enters the scene, runs a frame and reads back which buttons are shown. Within range the step
 * offered is the number of steps less the count. Later tests change the balance, the references or
 * the objects between frames and look at what the next frame makes of it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "economy/balance.hpp"
#include "economy/count.hpp"
#include "economy/fwd.hpp"
#include "economy/game_fixture.hpp"

namespace fl::test {
namespace {

// A counter of fighter CH2 whose scene shows every price-step button and "scene" as the step.
template <Level N>
struct CounterRig {
  using Counter = Count<Fighter::CH2, N>;
  // These point into the fixture's scene, so a rig must not outlive its GameFixture.
  Counter* counter = nullptr;
  std::vector<Object*> buttons;  // [k - 1]: price step k
  Label* cash = nullptr;
  Label* step = nullptr;

  explicit CounterRig(GameFixture& f) {
    Object& root = f.object("Counter");
    counter = &f.add<Counter>(root);
    buttons.resize(static_cast<std::size_t>(Counter::kSteps));
    for (int k = Counter::kSteps; k >= 1; --k) {
      Object& b = f.object("Button_Level" + std::to_string(N) + "_" + std::to_string(k), &root, true);
      buttons[static_cast<std::size_t>(k - 1)] = &b;
      counter->button(k) = b.ref();
    }
    cash = &f.label("CashDisplay", &root, "-");
    step = &f.label("Count_AD_Show", &root, "scene");
    counter->CashDisplay = ref_to(*cash);
    counter->Count_AD_Show = ref_to(*step);
  }

  // The price steps whose buttons are shown, highest first: "5 4 3 2 1".
  std::string shown() const {
    std::string s;
    for (int k = Counter::kSteps; k >= 1; --k) {
      if (!buttons[static_cast<std::size_t>(k - 1)]->active_self()) continue;
      if (!s.empty()) s += ' ';
      s += std::to_string(k);
    }
    return s;
  }
};

struct CountCase {
  Level level;
  std::int32_t stored;
  std::string step;   // Count_AD_Show after the first frame
  std::string shown;  // the price steps shown
};

// GoogleTest finds this by the argument's type and prints a failing case with it, so it must stay
// in the namespace of CountCase.
void PrintTo(const CountCase& c, std::ostream* os) { *os << "level " << c.level << ", count " << c.stored; }

class Counter : public ::testing::TestWithParam<CountCase> {};

template <Level N>
void check_count_case(const CountCase& c) {
  GameFixture f;
  CounterRig<N> rig(f);
  // Stored before enter(), so that the counter finds it when it loads.
  f.settings.set_int(LevelKeys<Fighter::CH2, N>::token_count, c.stored);
  f.enter();
  f.frame();
  // The inner parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  EXPECT_EQ((Count<Fighter::CH2, N>::TotalCash), c.stored);
  EXPECT_EQ(rig.counter->cashValue, c.stored);
  EXPECT_EQ(rig.cash->text, std::to_string(c.stored));
  EXPECT_EQ(rig.step->text, c.step);
  EXPECT_EQ(rig.shown(), c.shown);
}

TEST_P(Counter, LoadsItsCountAndOffersThePriceStepItAllows) {
  const CountCase& c = GetParam();
  // The level is a template argument, so the run-time value has to choose among three
  // instantiations.
  switch (c.level) {
    case 1:
      check_count_case<1>(c);
      break;
    case 2:
      check_count_case<2>(c);
      break;
    default:
      check_count_case<3>(c);
      break;
  }
}

const std::string kAll5 = "5 4 3 2 1";
const std::string kAll10 = "10 9 8 7 6 5 4 3 2 1";
const std::string kAll15 = "15 14 13 12 11 10 9 8 7 6 5 4 3 2 1";

INSTANTIATE_TEST_SUITE_P(
    Mapping, Counter,
    ::testing::Values(CountCase{1, 0, "5", "5"}, CountCase{1, 1, "4", "4"}, CountCase{1, 3, "2", "2"},
                      CountCase{1, 4, "1", "1"}, CountCase{2, 0, "10", "10"}, CountCase{2, 8, "2", "2"},
                      CountCase{2, 9, "1", "1"}, CountCase{3, 0, "15", "15"}, CountCase{3, 13, "2", "2"},
                      CountCase{3, 14, "1", "1"},
                      // Outside 0..S-1 the count is shown and the offer keeps what the scene gave it.
                      CountCase{1, 5, "scene", kAll5}, CountCase{1, 7, "scene", kAll5},
                      CountCase{1, -1, "scene", kAll5}, CountCase{2, 10, "scene", kAll10},
                      CountCase{3, 15, "scene", kAll15}),
    [](const auto& test_case) {
      // Test names take letters, digits and underscores, so a minus sign is spelled out: -1 at
      // level 1 becomes level1_minus1.
      const std::int32_t n = test_case.param.stored;
      return "level" + std::to_string(test_case.param.level) + "_" + (n < 0 ? "minus" + std::to_string(-n) : std::to_string(n));
    });

TEST(Counter, FollowsTheCountOnTheNextFrame) {
  GameFixture f;
  CounterRig<1> rig(f);
  f.settings.set_int("SavedCashCH2Lv1AD", 2);
  f.enter();
  f.frame();
  ASSERT_EQ(rig.shown(), "3");

  change_balance(f.settings, Count_CH2_Level1::balance(), 1);
  EXPECT_EQ(rig.cash->text, "2") << "nothing shows before the next frame";
  f.frame();
  EXPECT_EQ(rig.cash->text, "3");
  EXPECT_EQ(rig.step->text, "2");
  EXPECT_EQ(rig.shown(), "2");

  // A token purchase in one step: 3 -> 4 -> 1.
  change_balance(f.settings, Count_CH2_Level1::balance(), 1);
  change_balance(f.settings, Count_CH2_Level1::balance(), -3);
  // Both changes fall between two frames, so the count of 4 and its step 1 do not reach the
  // screen; 5 less 1 gives step 4.
  f.frame();
  EXPECT_EQ(rig.cash->text, "1");
  EXPECT_EQ(rig.step->text, "4");
  EXPECT_EQ(rig.shown(), "4");

  // Out of range after an offer: the last offer stays.
  Count_CH2_Level1::TotalCash = 9;
  f.frame();
  // 9 was written straight to the total and lies outside 0 to 4: the count is shown as it is,
  // while the offer is left alone.
  EXPECT_EQ(rig.cash->text, "9");
  EXPECT_EQ(rig.step->text, "4");
  EXPECT_EQ(rig.shown(), "4");
}

// A counter does not follow its references again while nothing could have changed them;
// whatever does change them is seen on the next frame. Count 2 of level 1: step 3 offered.
TEST(Counter, SeesWhatChangedItsObjectsSinceTheLastFrame) {
  struct Case {
    const char* what;
    // A plain function pointer is enough: the lambdas capture nothing and work through the two
    // arguments.
    void (*change)(GameFixture&, CounterRig<1>&);
    std::string shown;  // after the next frame
    std::string log;    // the one line logged, if any
  };
  const Case cases[] = {
      {"nothing", [](GameFixture&, CounterRig<1>&) {}, "3", ""},
      {"the offered button hidden", [](GameFixture&, CounterRig<1>& r) { r.buttons[2]->hide(); }, "3", ""},
      {"another button shown", [](GameFixture&, CounterRig<1>& r) { r.buttons[4]->show(); }, "3", ""},
      {"the offered step bound to another object",
       [](GameFixture&, CounterRig<1>& r) {
         Object& other = r.counter->object().scene().add_object("Other", nullptr, false);
         r.counter->button(3) = other.ref();
         // The rig must follow the new binding, or shown() would read the old button. The new
         // object starts hidden, so the counter has to show it.
         r.buttons[2] = &other;
       },
       "3", ""},
      // The checked path stops at the destroyed button, after the hides and the show before it.
      {"a button destroyed",
       [](GameFixture& f, CounterRig<1>& r) {
         r.buttons[4]->show();
         r.buttons[2]->hide();
         f.engine.destroy_object(*r.buttons[1]);
         // A hidden object takes the place of the destroyed one, which shown() must not read.
         r.buttons[1] = &r.counter->object().scene().add_object("Gone", nullptr, false);
       },
       "3", "missing reference in Count_CH2_Level1 on Counter: Button_Level1_2 has been destroyed"},
      {"the count's label bound to another label",
       [](GameFixture&, CounterRig<1>& r) {
         Label& other = Rig::add<Label>(r.counter->object().scene().add_object("OtherCash", nullptr, true));
         r.counter->CashDisplay = ref_to(other);
         r.cash = &other;
       },
       "3", ""},
      {"the step's label destroyed",
       [](GameFixture& f, CounterRig<1>& r) { f.engine.destroy_object(r.step->object()); },
       "3", "missing reference in Count_CH2_Level1 on Counter: Count_AD_Show has been destroyed"},
  };
  for (const Case& c : cases) {
    GameFixture f;
    CounterRig<1> rig(f);
    f.settings.set_int("SavedCashCH2Lv1AD", 2);
    f.enter();
    f.frame();
    // The second frame passes with nothing changed, which brings the counter to the state where it
    // no longer follows its references.
    f.frame();
    ASSERT_EQ(rig.shown(), "3");
    c.change(f, rig);
    f.frame();
    EXPECT_EQ(rig.shown(), c.shown) << c.what;
    EXPECT_EQ(rig.cash->text, "2") << c.what;
    EXPECT_EQ(f.log.lines().empty() ? std::string() : f.log.lines().front(), c.log) << c.what;
  }
}

// Shows its target when it is created, that is when its object is first shown.
class ShowsWhenCreated : public Component {
 public:
  // Must be set before the owner is first shown, as on_create() follows it then.
  Ref<Object> target;
  void on_create() { target->show(); }
};

// A show that sets something going: the counter's next frame puts right what that undid.
TEST(Counter, PutsRightWhatItsOwnShowSetGoing) {
  // A static initialiser runs once, so the type is not registered again if the test repeats in one
  // process.
  static const bool registered = [] {
    registry().add<ShowsWhenCreated>("ShowsWhenCreated").field("target", &ShowsWhenCreated::target);
    return true;
  }();
  (void)registered;
  GameFixture f;
  CounterRig<1> rig(f);
  Rig::add<ShowsWhenCreated>(*rig.buttons[2]).target = rig.buttons[4]->ref();
  // Hidden before enter(), so its creation waits until the counter shows it. Count 2 offers step
  // 3: the counter hides 5, then shows 3, whose on_create() shows 5 again, and the frame ends with
  // both shown.
  rig.buttons[2]->hide();
  f.settings.set_int("SavedCashCH2Lv1AD", 2);
  f.enter();
  f.frame();
  EXPECT_EQ(rig.shown(), "5 3") << "showing step 3 showed step 5 after it was hidden";
  // Hides step 5 again; step 3 has been created by now, so on_create() does not undo it a second
  // time.
  f.frame();
  EXPECT_EQ(rig.shown(), "3");
  f.frame();
  EXPECT_EQ(rig.shown(), "3");
}

TEST(Counter, RegisteredUnderItsExactNames) {
  GameFixture f;
  const TypeInfo* type = registry().find("Count_CH10_Level3");
  ASSERT_NE(type, nullptr);
  std::vector<std::string> fields;
  for (const FieldInfo& field : type->fields) fields.push_back(field.name);
  // The order counts too: the count, the total, the buttons from 15 down to 1, then the two
  // labels.
  std::vector<std::string> expected{"cashValue_CH10Lv3", "TotalCash"};
  for (int k = 15; k >= 1; --k) expected.push_back("Button_Level3_" + std::to_string(k));
  expected.insert(expected.end(), {"CashDisplay", "Count_AD_Show"});
  EXPECT_EQ(fields, expected);
  EXPECT_TRUE(type->find_field("TotalCash")->is_static);
  EXPECT_TRUE(type->operations.empty());

  // The named fields reach the right members.
  auto scene = std::make_unique<Scene>("s", 0);
  // The cast holds because the component is made from the descriptor registered for this class.
  auto& counter = static_cast<Count_CH10_Level3&>(scene->add_object("C", nullptr, true).add_component(*type));
  EXPECT_EQ(type->find_field("Button_Level3_4")->access(counter), static_cast<RefBase*>(&counter.button(4)));
  EXPECT_EQ(type->find_field("cashValue_CH10Lv3")->access(counter), &counter.cashValue);
  // The total is a static member, so the address does not depend on the counter passed in.
  EXPECT_EQ(type->find_field("TotalCash")->access(counter), &Count_CH10_Level3::TotalCash);
  EXPECT_EQ(std::string(counter.button(4).name()), "Button_Level3_4") << "errors name the field";

  int counters = 0;
  for (Fighter fighter : kFighters) {
    for (Level n : kLevels) {
      // Adds 1 for a name the registry knows, so one missing registration brings the sum below 39.
      counters += registry().find("Count_" + std::string(tag(fighter)) + "_Level" + std::to_string(n)) != nullptr;
    }
  }
  EXPECT_EQ(counters, 39);
}

}  // namespace
}  // namespace fl::test
