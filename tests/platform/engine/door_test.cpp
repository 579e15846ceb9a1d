/*
 * Checks the rules that hold whenever code outside a component calls into it: pending starts run
 * first, a missing reference is caught and logged, and an immediate scene swap is refused. A probe
 * component notes what it finds on each call, and one parameterised test sends it through a button
 * press, a direct engine call, a focus change and a weak callback. The remaining tests cover a
 * call nested in another and weak calls whose target is gone or fails.
 */
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

#include "platform/engine/engine_fixture.hpp"
#include "platform/engine/weak_call.hpp"
#include "platform/ui/button.hpp"

namespace fl::test {
namespace {

// Notes whether it had started when called from outside, tries to replace the scene from
// inside the call, then uses a reference no scene set.
class Gate : public Component {
 public:
  Ref<Object> missing;
  bool started_flag = false;
  std::vector<bool> started_when_called;
  int refused_swaps = 0;

  void on_start() { started_flag = true; }
  void on_focus(bool) { Enter(); }
  // The steps go from harmless to fatal: the refused swap is caught and counted here, but the
  // unset reference throws out of the method, so anything placed after it would not run.
  void Enter() {
    started_when_called.push_back(started_flag);
    try {
      engine().adopt_scene(std::make_unique<Scene>("elsewhere", 1));
    } catch (const std::logic_error&) {
      ++refused_swaps;
    }
    missing->show();
  }
  void Reported(int code) {
    // Stored before Enter, which ends by throwing; this is how a test tells a call that ran and
    // failed from one that was dropped.
    last_code = code;
    Enter();
  }
  int Doubled(int x) { return 2 * x; }
  int Broken(int) { return missing->name().empty() ? 0 : 1; }
  int last_code = 0;
};

struct DoorFixture : EngineFixture {
  Object* object = nullptr;
  Gate* gate = nullptr;

  // No frame is run, so the gate is still waiting for on_start when a test enters it. The type
  // must be registered before its Enter operation can be looked up for the button.
  DoorFixture() {
    registry().add<Gate>("Gate").field("missing", &Gate::missing).operation("Enter", &Gate::Enter);
    auto scene = std::make_unique<Scene>("door", 0);
    object = &scene->add_object("Gate", nullptr, true);
    gate = &add<Gate>(*object);
    add<Button>(*object).add_binding(gate->self<Component>(), *TypeSlot<Gate>::get().find_operation("Enter"));
    engine.adopt_scene(std::move(scene));  // its components are created, not yet started
  }
};

struct Entrance {
  const char* name;
  std::function<void(DoorFixture&)> enter;
};

class Entrances : public ::testing::TestWithParam<Entrance> {};

TEST_P(Entrances, RunPendingStartsFirstCatchMissingReferencesAndRefuseAnImmediateSceneSwap) {
  DoorFixture f;
  GetParam().enter(f);
  // One entry proves that the gate was called once, and true that on_start ran before it although
  // no frame had passed.
  EXPECT_EQ(f.gate->started_when_called, std::vector<bool>{true});
  EXPECT_EQ(f.gate->refused_swaps, 1);
  EXPECT_EQ(f.engine.scene()->name(), "door");
  EXPECT_EQ(f.log.lines(), std::vector<std::string>{"missing reference in Gate on Gate: missing is not set"});
}

INSTANTIATE_TEST_SUITE_P(
    Door, Entrances,
    ::testing::Values(
        Entrance{"press", [](DoorFixture& f) { EXPECT_EQ(f.engine.press(*f.object), PressResult::pressed); }},
        Entrance{"call", [](DoorFixture& f) { EXPECT_FALSE(f.engine.enter(*f.gate, [&] { f.gate->Enter(); })); }},
        Entrance{"focus", [](DoorFixture& f) { f.engine.set_focus(false); }},
        Entrance{"package_callback",
                 [](DoorFixture& f) {
                   const auto report = WeakCall<void(int)>::to<&Gate::Reported>(*f.gate);
                   // A void weak call returns false both when it fails and when it is dropped, so
                   // the code 7 is checked to show that it really reached the gate.
                   EXPECT_FALSE(report(7));
                   EXPECT_EQ(f.gate->last_code, 7);
                 }}),
    [](const ::testing::TestParamInfo<Entrance>& entrance) { return std::string(entrance.param.name); });

// Makes a gate in its frame call and calls it at once through a weak call, as a component
// calling a package that answers synchronously would.
class Relay : public Component {
 public:
  Gate* made = nullptr;
  void on_frame() {
    // Makes one gate only, so the second frame starts it without calling it again.
    if (made != nullptr) return;
    Object& o = object().scene().add_object("Late", nullptr, true);
    made = &static_cast<Gate&>(o.add_component(TypeSlot<Gate>::get()));
    WeakCall<void(int)>::to<&Gate::Reported>(*made)(1);
  }
};

// The weak call runs inside the relay's own frame call, so it does not trigger pending starts: the
// new gate is entered unstarted and gets on_start in the second frame.
TEST(Door, EnteredFromInsideACallItIsPartOfThatCallAndStartsWaitForTheFrame) {
  DoorFixture f;
  registry().add<Relay>("Relay");
  auto& relay = f.add<Relay>(f.engine.scene()->add_object("Relay", nullptr, true));
  f.frame();
  ASSERT_NE(relay.made, nullptr);
  EXPECT_EQ(relay.made->started_when_called, std::vector<bool>{false}) << "a component made in a frame starts with the next";
  f.frame();
  EXPECT_TRUE(relay.made->started_flag);
}

TEST(WeakCalls, ACallToAComponentThatIsGoneIsDroppedAndValuesComeBackWhenTheCallEnds) {
  static_assert(std::is_trivially_copyable_v<WeakCall<void(int, bool)>>, "copying a weak call allocates nothing");
  DoorFixture f;
  const auto doubled = WeakCall<int(int)>::to<&Gate::Doubled>(*f.gate);
  const auto broken = WeakCall<int(int)>::to<&Gate::Broken>(*f.gate);
  const auto report = WeakCall<void(int)>::to<&Gate::Reported>(*f.gate);
  EXPECT_EQ(doubled(21), std::optional<int>(42));
  EXPECT_EQ(broken(1), std::nullopt) << "an error in the call gives no value";
  EXPECT_FALSE(WeakCall<void(int)>()(3)) << "an unset call is dropped";

  f.engine.adopt_scene(std::make_unique<Scene>("next", 1));
  // Removes the entry left by the failing call above, so the last check sees only what the dropped
  // calls log. Assigning in place keeps the same log object in use by the engine.
  f.log = Log();
  EXPECT_EQ(report.owner(), nullptr);
  EXPECT_FALSE(report(5));
  // Dropped and failed calls both give no value; only the log tells them apart, as a failure
  // leaves a line and a drop does not.
  EXPECT_EQ(doubled(1), std::nullopt);
  EXPECT_TRUE(f.log.lines().empty()) << "a dropped call is not an error";
}

}  // namespace
}  // namespace fl::test
