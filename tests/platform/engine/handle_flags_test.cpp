// An object's flags are kept twice, on the object and beside its handle, its first component
// types are kept apart from the full list, and a button remembers what lies above it: the
// copies must agree whichever way an object is shown or hidden, lookups must see every
// component, and what a button remembers must not outlive a change.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/engine_fixture.hpp"
#include "platform/engine/steady_marks.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/interaction_group.hpp"
#include "platform/ui/label.hpp"

namespace fl::test {
namespace {

struct HandleFlags : ::testing::Test, EngineFixture {
  Object* parent = nullptr;
  Object* child = nullptr;

  HandleFlags() {
    auto scene = std::make_unique<Scene>("flags", 0);
    parent = &scene->add_object("Parent", nullptr, true);
    child = &scene->add_object("Child", parent, true);
    add<Probe>(*child);
    engine.adopt_scene(std::move(scene));
    frame();
    calls().clear();
  }

  // Whether the child's probe got its frame call.
  bool child_called() {
    calls().clear();
    frame();
    return std::find(calls().begin(), calls().end(), "Child.frame") != calls().end();
  }
};

TEST_F(HandleFlags, ShowsAndHidesThroughObjectsAndReferencesAgree) {
  struct Step {
    const char* what;
    bool through_ref;
    bool on_parent;
    bool active;
    bool child_in_hierarchy;
  };
  const Step steps[] = {
      {"hide the parent by reference", true, true, false, false},
      {"hide it again directly", false, true, false, false},
      {"show it directly", false, true, true, true},
      {"show it again by reference", true, true, true, true},
      {"hide the child directly", false, false, false, false},
      {"hide it again by reference", true, false, false, false},
      {"show it by reference", true, false, true, true},
      {"hide the parent directly, the child stays shown", false, true, false, false},
      {"show the parent by reference", true, true, true, true},
  };
  const Ref<Object> parent_ref = parent->ref("parent");
  const Ref<Object> child_ref = child->ref("child");
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    Object& o = s.on_parent ? *parent : *child;
    if (s.through_ref) {
      (s.on_parent ? parent_ref : child_ref).set_active(s.active);
    } else {
      o.set_active(s.active);
    }
    EXPECT_EQ(o.active_self(), s.active);
    EXPECT_EQ(child->active_in_hierarchy(), s.child_in_hierarchy);
    EXPECT_EQ(child_called(), s.child_in_hierarchy);
  }
}

TEST_F(HandleFlags, SettingThroughAMissingReferenceThrowsAndChangesNothing) {
  const Ref<Object> empty("nothing");
  try {
    empty.set_active(true);
    FAIL() << "an empty reference was followed";
  } catch (const MissingReference& e) {
    EXPECT_EQ(e.why(), Missing::not_set);
    EXPECT_STREQ(e.name(), "nothing");
  }

  const Ref<Object> old_child = child->ref("child");
  // A new scene whose objects may take the old ones' handle slots, hidden so a wrong show would tell.
  auto scene = std::make_unique<Scene>("next", 1);
  std::vector<Object*> fresh;
  for (int i = 0; i < 8; ++i) fresh.push_back(&scene->add_object("O" + std::to_string(i), nullptr, false));
  engine.adopt_scene(std::move(scene));
  for (bool active : {true, false}) {
    try {
      old_child.set_active(active);
      FAIL() << "a destroyed object was followed";
    } catch (const MissingReference& e) {
      EXPECT_EQ(e.why(), Missing::destroyed);
    }
  }
  for (const Object* o : fresh) EXPECT_FALSE(o->active_self());
}

TEST_F(HandleFlags, LookupsSeeComponentsPastTheFirstFour) {
  Object& o = engine.scene()->add_object("Many", nullptr, true);
  Inert& first = add<Inert>(o);
  for (int i = 0; i < 3; ++i) add<Inert>(o);
  Label& fifth = add<Label>(o);
  Button& sixth = add<Button>(o);
  EXPECT_EQ(o.component<Inert>(), &first) << "the first of its class";
  EXPECT_EQ(o.component<Label>(), &fifth);
  EXPECT_EQ(o.component<Button>(), &sixth);
  EXPECT_EQ(o.component<Probe>(), nullptr);
  EXPECT_EQ(child->component<Button>(), nullptr);
}

// A button remembers finding no interaction group above it; a group added later still counts.
TEST_F(HandleFlags, AGroupAddedAboveALonePressableButtonCounts) {
  Object& panel = engine.scene()->add_object("Panel", parent, true);
  Object& press = engine.scene()->add_object("Press", &panel, true);
  const Button& button = add<Button>(press);
  ASSERT_TRUE(button.effectively_pressable());
  ASSERT_TRUE(button.effectively_pressable()) << "asked again with nothing changed";

  auto& group = add<InteractionGroup>(*parent);
  group.interactable = false;
  EXPECT_FALSE(button.effectively_pressable()) << "a group two levels up, added after the button was asked";
  group.interactable = true;
  EXPECT_TRUE(button.effectively_pressable());
  group.interactable = false;
  EXPECT_FALSE(button.effectively_pressable()) << "a group's flag is read each time";
  group.interactable = true;

  add<InteractionGroup>(press).interactable = false;
  EXPECT_FALSE(button.effectively_pressable()) << "a group on the button's own object";
}

// Each component knows where its frame and fixed-step calls stand in the engine's lists; a
// destroy closes the gaps, and the components after it must still be started and called.
TEST(CallsAfterADestroy, ComponentsBehindTheGapStartAndGetTheirCalls) {
  EngineFixture f;
  auto scene = std::make_unique<Scene>("gap", 0);
  std::vector<Object*> objects;
  for (const char* name : {"A", "B", "C", "D"}) {
    objects.push_back(&scene->add_object(name, nullptr, true));
    EngineFixture::add<Probe>(*objects.back());
  }
  f.engine.adopt_scene(std::move(scene));
  f.engine.destroy_object(*objects[1]);  // before any start: the rest start in the next frame
  calls().clear();
  f.frame(0.02);
  EXPECT_EQ(calls(), (std::vector<std::string>{"A.start", "C.start", "D.start", "A.fixed", "C.fixed", "D.fixed",
                                               "A.frame", "C.frame", "D.frame"}));
  f.engine.destroy_object(*objects[0]);
  calls().clear();
  f.frame(0.02);
  EXPECT_EQ(calls(), (std::vector<std::string>{"C.fixed", "D.fixed", "C.frame", "D.frame"}));
}

// A kept target is the reference's own target for as long as it is kept: a rebind or a destroy
// is seen on the next use, and a missing target is raised each time and keeps nothing.
TEST_F(HandleFlags, AKeptTargetFollowsItsReference) {
  Label& first = add<Label>(*parent);
  Object& other = engine.scene()->add_object("Other", nullptr, true);
  Label& second = add<Label>(other);
  KeptTarget<Label> kept;

  Ref<Label> r("shown text");
  EXPECT_THROW(kept.get(r), MissingReference) << "an empty reference";
  r = first.self<Label>();
  EXPECT_EQ(&kept.get(r), &first);
  EXPECT_EQ(&kept.get(r), &first);
  r = second.self<Label>();
  EXPECT_EQ(&kept.get(r), &second) << "bound anew";
  engine.destroy_object(other);
  try {
    kept.get(r);
    ADD_FAILURE() << "a destroyed target was handed out";
  } catch (const MissingReference& e) {
    EXPECT_EQ(e.why(), Missing::destroyed);
    EXPECT_STREQ(e.name(), "shown text");
  }
  r = first.self<Label>();
  EXPECT_EQ(&kept.get(r), &first);
}

// Hides its own object when it is created.
class HidesItsObject : public Component {
 public:
  void on_create() { object().hide(); }
};

// The frame calls follow the object's activity also when a create hook changes it on the way.
TEST_F(HandleFlags, AnObjectHiddenByItsOwnCreateHookGetsNoFrameCalls) {
  static const bool registered = [] {
    registry().add<HidesItsObject>("HidesItsObject");
    return true;
  }();
  (void)registered;
  Object& o = engine.scene()->add_object("Shy", nullptr, false);
  add<HidesItsObject>(o);
  add<Probe>(o);
  o.show();
  EXPECT_FALSE(o.active_self());
  calls().clear();
  frame();
  EXPECT_EQ(std::count(calls().begin(), calls().end(), "Shy.frame"), 0);
  o.show();
  calls().clear();
  frame();
  EXPECT_EQ(std::count(calls().begin(), calls().end(), "Shy.frame"), 1) << "created once, shown now";
}

}  // namespace
}  // namespace fl::test
