/*
 * Checks that destroying an object waits until it can be done without disturbing calls under way.
 * The fight framework takes an object and an optional frame number and destroys it in the first
 * update at or past that frame. The engine's own destroy, when asked from inside a component's
 * call, lets the running calls finish first. The fixture installs the framework as an engine
 * package and adopts a scene of three probed objects, so tests can compare both what exists and
 * what was still called.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine_fixture.hpp"
#include "platform/fight/fight_framework.hpp"

namespace fl::test {
namespace {

using Calls = std::vector<std::string>;

// Destroys its own object in its frame call, then notes that the call went on.
class SelfDestroy : public Component {
 public:
  void on_frame() {
    engine().destroy_object(object());
    // The object must still be usable here, since its name is read after the destroy was asked
    // for.
    calls().push_back(object().name() + ".after");
  }
};

// Destroys its own object as soon as it is created.
class DestroyOnCreate : public Component {
 public:
  void on_create() { engine().destroy_object(object()); }
};

struct FightFixture : EngineFixture {
  FightFramework* framework;
  Object* a;
  Object* child;
  Object* b;

  FightFixture() {
    static const bool registered =
        (registry().add<SelfDestroy>("SelfDestroy"), registry().add<DestroyOnCreate>("DestroyOnCreate"), true);
    (void)registered;
    auto owned = std::make_unique<FightFramework>();
    // The raw pointer is taken before ownership moves to the engine, and is valid only as long as
    // the engine keeps the package.
    framework = owned.get();
    engine.add_package(std::move(owned));
    auto scene = std::make_unique<Scene>("fight", 0);
    a = &scene->add_object("A", nullptr, true);
    child = &scene->add_object("Child", a, true);
    b = &scene->add_object("B", nullptr, true);
    for (Object* o : {a, child, b}) add<Probe>(*o);
    engine.adopt_scene(std::move(scene));
  }
  bool exists(const char* path) const { return engine.scene()->find(path) != nullptr; }
  // The frame count at which `path` was found gone, after at most `limit` frames.
  std::uint64_t frame_gone(const char* path, int limit = 20) {
    for (int i = 0; i < limit && exists(path); ++i) frame();
    // Returns 0 if the object outlasted the limit, which no case expects as its frame.
    return exists(path) ? 0 : engine.frame_count();
  }
};

TEST(FightFramework, DestroysAtTheFirstFrameAtOrPastTheGivenOne) {
  struct Case {
    std::optional<std::int64_t> frame;
    std::uint64_t gone_at;
  };
  // No frame has run yet, so zero, negative and absent numbers all mean the first update, frame 1.
  // INT64_MIN checks the far end of the range.
  const Case cases[] = {{5, 5}, {1, 1}, {0, 1}, {-7, 1}, {std::nullopt, 1}, {INT64_MIN, 1}};
  for (const Case& c : cases) {
    FightFixture f;
    f.framework->destroy_object(*f.b, c.frame);
    EXPECT_EQ(f.frame_gone("B"), c.gone_at) << "frame " << c.frame.value_or(-1);
  }
}

TEST(FightFramework, AFramePastAlreadyGoesAtTheNextUpdate) {
  FightFixture f;
  for (int i = 0; i < 10; ++i) f.frame();
  // The count stands at 10, so frame 3 is long past. The object still survives this call and goes
  // in frame 11.
  f.framework->destroy_object(*f.b, 3);
  EXPECT_TRUE(f.exists("B"));
  EXPECT_EQ(f.frame_gone("B"), 11U);
}

TEST(FightFramework, AnObjectHandedOverTwiceKeepsTheLaterCallsFrame) {
  // One pair moves the frame later and the other earlier, so neither keeping the larger number nor
  // keeping the smaller would pass both.
  for (const auto& [first, second] : {std::pair<std::int64_t, std::int64_t>{2, 6}, {6, 3}}) {
    FightFixture f;
    f.framework->destroy_object(*f.b, first);
    f.framework->destroy_object(*f.b, second);
    // The second call replaces the first entry and does not add another.
    EXPECT_EQ(f.framework->waiting(), 1U);
    EXPECT_EQ(f.frame_gone("B"), static_cast<std::uint64_t>(second));
  }
}

TEST(FightFramework, ADestroyedObjectTakesItsChildrenAndLeavesMissingReferences) {
  FightFixture f;
  const Ref<Object> to_a = f.a->ref("a");
  const Ref<Object> to_child = f.child->ref("child");
  const Ref<Probe> to_probe = f.child->get<Probe>();
  f.framework->destroy_object(*f.child, 1);  // also handed over, and gone with its parent
  // Destroying A takes Child along, so Child's own entry has to be dropped without a second
  // destroy.
  f.framework->destroy_object(*f.a, 1);
  f.frame();
  calls().clear();
  EXPECT_FALSE(f.exists("A"));
  EXPECT_FALSE(f.exists("A/Child"));
  EXPECT_TRUE(f.exists("B"));
  EXPECT_THROW(to_a.get(), MissingReference);
  EXPECT_THROW(to_child.get(), MissingReference);
  EXPECT_THROW(to_probe.get(), MissingReference);
  f.frame(0.02);
  EXPECT_EQ(calls(), (Calls{"B.fixed", "B.frame"})) << "nothing is called on what is gone";
  EXPECT_EQ(f.framework->waiting(), 0U);
}

TEST(FightFramework, TheFrameOfTheDestructionStillRunsInFull) {
  FightFixture f;
  f.frame(0.0);
  calls().clear();
  // The frame above was the first, so 2 is the very next one.
  f.framework->destroy_object(*f.a, 2);
  f.frame(0.0);
  EXPECT_EQ(calls(), (Calls{"A.frame", "Child.frame", "B.frame"}));
  EXPECT_FALSE(f.exists("A"));
}

TEST(Engine, AnObjectDestroyedFromItsOwnCallGoesWhenTheCallsAreOver) {
  FightFixture f;
  Object& doomed = f.engine.scene()->add_object("Doomed", nullptr, true);
  f.add<SelfDestroy>(doomed);
  // Frame calls follow creation order, so this probe shows whether the calls behind the destroyed
  // component still come.
  f.add<Probe>(*f.engine.scene()->find("B"));  // a second probe on B, created after SelfDestroy
  calls().clear();
  f.frame(0.0);
  EXPECT_EQ(calls(), (Calls{"A.start", "Child.start", "B.start", "B.start", "A.frame", "Child.frame", "B.frame",
                            "Doomed.after", "B.frame"}))
      << "the call goes on, and so do the calls after it";
  EXPECT_FALSE(f.exists("Doomed"));
  calls().clear();
  f.frame(0.0);
  // Doomed has left the call list, and both probes on B are still called.
  EXPECT_EQ(calls(), (Calls{"A.frame", "Child.frame", "B.frame", "B.frame"}));
}

TEST(Engine, AnObjectDestroyedWhileItIsBeingShownGoesAtTheNextStep) {
  FightFixture f;
  Object& parent = f.engine.scene()->add_object("Hidden", nullptr, false);
  Object& first = f.engine.scene()->add_object("First", &parent, true);
  f.engine.scene()->add_object("Second", &parent, true);
  // First is under a hidden parent, so its create call, and with it the destroy, waits until the
  // parent is shown.
  f.add<DestroyOnCreate>(first);
  f.add<Probe>(*f.engine.scene()->find("Hidden/Second"));
  calls().clear();
  parent.show();  // from outside any call: the walk over the children goes on to Second
  EXPECT_EQ(calls(), (Calls{"Second.create"}));
  // The destroy was only noted during the walk, and the next frame carries it out.
  EXPECT_TRUE(f.exists("Hidden/First"));
  f.frame(0.0);
  EXPECT_FALSE(f.exists("Hidden/First"));
  EXPECT_TRUE(f.exists("Hidden/Second"));
}

TEST(FightFramework, NoFrameworkInstalledIsAnError) {
  // The plain fixture adds no package, so the lookup finds no framework.
  EngineFixture f;
  EXPECT_THROW(fight_framework(f.engine), std::logic_error);
}

}  // namespace
}  // namespace fl::test
