/*
 * Checks what happens when component code follows a reference that is unset or whose target is
 * gone, and how button presses reach their bindings. Following such a reference throws
 * MissingReference. When that happens inside a call made by the engine or a button, the call ends
 * there, a line goes to the log and later calls still run. The line names the component whose
 * reference failed and, if another component was called first, that one too. The tests read the
 * outcome from object flags, the log and the shared call list.
 */
#include <gtest/gtest.h>

#include "platform/audio/sound_source.hpp"
#include "platform/engine/engine_fixture.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/interaction_group.hpp"

namespace fl::test {
namespace {

// Shows one object, then uses a reference that may be missing, then shows another.
class HalfStep : public Component {
 public:
  Ref<Object> first;
  Ref<Object> missing;
  Ref<Object> last;
  // Static, so it outlives each scene and its components. It is bound in the create call and not
  // cleared when the component goes.
  static inline Ref<HalfStep> instance{"instance"};

  void on_create() { instance = self<HalfStep>(); }
  void on_frame() {
    // Each arrow may throw. With only the middle reference unset, first is shown and last is never
    // reached.
    first->show();
    missing->show();
    last->show();
  }
  void Ping() { calls().push_back("ping"); }
};

struct References : ::testing::Test, EngineFixture {
  Object* first = nullptr;
  Object* last = nullptr;
  Object* missing = nullptr;
  HalfStep* step = nullptr;

  References() {
    registry().add<HalfStep>("HalfStep").field("first", &HalfStep::first).field("missing", &HalfStep::missing)
        .field("last", &HalfStep::last);
    auto scene = std::make_unique<Scene>("refs", 0);
    Object& holder = scene->add_object("Holder", nullptr, true);
    first = &scene->add_object("First", nullptr, false);
    last = &scene->add_object("Last", nullptr, false);
    missing = &scene->add_object("Missing", nullptr, false);
    step = &add<HalfStep>(holder);
    // The third reference, step->missing, stays unset, so the first frame fails halfway.
    step->first = first->ref();
    step->last = last->ref();
    engine.adopt_scene(std::move(scene));
  }
};

TEST_F(References, AMissingReferenceEndsTheStepKeepingWhatItDidAndTheNextCallRunsAgain) {
  frame();
  EXPECT_TRUE(first->active_self()) << "the effect before the error stays";
  EXPECT_FALSE(last->active_self()) << "the step ended at the error";
  ASSERT_EQ(log.lines().size(), 1U);
  EXPECT_EQ(log.lines()[0], "missing reference in HalfStep on Holder: missing is not set");

  // Hidden again so that finding it shown after the next frame proves that the call ran from its
  // first line.
  first->hide();
  step->missing = missing->ref();
  frame();
  EXPECT_TRUE(first->active_self()) << "the next frame call runs from its start";
  EXPECT_TRUE(last->active_self());
  // Still the one line from the first frame, as the second ran without an error.
  EXPECT_EQ(log.lines().size(), 1U);
}

TEST_F(References, LiveInstanceOutlivesItsSceneAsAMissingReference) {
  // Adopting the scene in the fixture created the component, and its create call bound the
  // instance.
  ASSERT_EQ(&HalfStep::instance.get(), step);
  // Replacing the scene destroys the old component, so the step pointer must not be followed from
  // here on.
  engine.adopt_scene(std::make_unique<Scene>("next", 1));
  EXPECT_FALSE(HalfStep::instance.alive());
  try {
    HalfStep::instance->Ping();
    FAIL() << "a destroyed instance must not be followed";
  } catch (const MissingReference& e) {
    EXPECT_STREQ(e.name(), "instance");
    // The reference was bound once, so the reason is destroyed and not not_set.
    EXPECT_EQ(e.why(), Missing::destroyed);
  }
}

TEST_F(References, ReferencesIntoAReplacedSceneAreMissing) {
  Ref<Object> kept = first->ref("kept");
  engine.adopt_scene(std::make_unique<Scene>("next", 1));
  EXPECT_THROW(kept->show(), MissingReference);
}

TEST(Buttons, PressCallsBindingsInOrderOnlyWhenActiveAndEffectivelyPressable) {
  EngineFixture f;
  auto scene = std::make_unique<Scene>("ui", 0);
  Object& group_object = scene->add_object("Panel", nullptr, true);
  auto& group = f.add<InteractionGroup>(group_object);
  Object& button_object = scene->add_object("Go", &group_object, true);
  auto& button = f.add<Button>(button_object);
  Object& a = scene->add_object("A", nullptr, true);
  Object& b = scene->add_object("B", nullptr, true);
  auto& probe_a = f.add<Probe>(a);
  auto& probe_b = f.add<Probe>(b);
  const TypeInfo& probe = TypeSlot<Probe>::get();
  // B is bound before A although A was created first, so the expected order can only come from the
  // order of binding.
  button.add_binding(probe_b.self<Component>(), *probe.find_operation("Poke"));
  button.add_binding(probe_a.self<Component>(), *probe.find_operation("Poke"));
  f.engine.adopt_scene(std::move(scene));
  // Lets the starts happen now, so that the list holds nothing but pokes after the clear.
  f.frame(0.0);
  calls().clear();

  EXPECT_EQ(f.engine.press(button_object), PressResult::pressed);
  EXPECT_EQ(calls(), (std::vector<std::string>{"B.poke", "A.poke"}));

  calls().clear();
  // The group blocks the press without touching the button's own flag, which is why the two
  // expectations below differ.
  group.interactable = false;
  EXPECT_FALSE(button.effectively_pressable());
  EXPECT_TRUE(button.pressable);
  EXPECT_EQ(f.engine.press(button_object), PressResult::not_pressable);
  group.interactable = true;
  button.set_pressable(false);
  EXPECT_EQ(f.engine.press(button_object), PressResult::not_pressable);
  button.set_pressable(true);
  // Group and button both allow a press again, so the hidden parent is the only thing left to
  // refuse it.
  group_object.hide();
  EXPECT_EQ(f.engine.press(button_object), PressResult::inactive);
  // A is active and has a probe but no button.
  EXPECT_EQ(f.engine.press(a), PressResult::no_button);
  // None of the four refused presses reached a binding.
  EXPECT_TRUE(calls().empty());
}

// Calls into another component whose own reference is missing.
class Caller : public Component {
 public:
  Ref<Inert> callee;
  void on_frame() { callee->Touch(); }
};

TEST(NestedCalls, AMissingReferenceOfACalledComponentNamesThatComponent) {
  EngineFixture f;
  registry().add<Caller>("Caller").field("callee", &Caller::callee);
  auto scene = std::make_unique<Scene>("refs", 0);
  auto& inert = f.add<Inert>(scene->add_object("Callee", nullptr, true));
  // The caller's own reference is bound, so the fault arises one call deeper, in Inert, whose
  // target is unset.
  f.add<Caller>(scene->add_object("Caller", nullptr, true)).callee = inert.self<Inert>();
  f.engine.adopt_scene(std::move(scene));
  f.frame();
  // The component with the unset reference comes first, and the one the engine called follows in
  // brackets.
  EXPECT_EQ(f.log.lines(), (std::vector<std::string>{
                               "missing reference in Inert on Callee (called from Caller on Caller): target is not set"}));
}

TEST(Buttons, APressBeforeTheFirstFrameComesAfterTheScenesStarts) {
  EngineFixture f;
  auto scene = std::make_unique<Scene>("ui", 0);
  Object& button_object = scene->add_object("Go", nullptr, true);
  auto& button = f.add<Button>(button_object);
  auto& probe = f.add<Probe>(scene->add_object("P", nullptr, true));
  button.add_binding(probe.self<Component>(), *TypeSlot<Probe>::get().find_operation("Poke"));
  f.engine.adopt_scene(std::move(scene));
  calls().clear();
  // No frame has run yet, so the press itself has to bring the pending start before the poke.
  f.engine.press(button_object);
  EXPECT_EQ(calls(), (std::vector<std::string>{"P.start", "P.poke"}));
  calls().clear();
  f.frame(0.0);
  EXPECT_EQ(calls(), (std::vector<std::string>{"P.frame"})) << "no second start";
}

TEST(Buttons, AMissingReferenceInOneBindingLeavesTheNextBindingRunning) {
  EngineFixture f;
  auto scene = std::make_unique<Scene>("ui", 0);
  Object& button_object = scene->add_object("Go", nullptr, true);
  auto& button = f.add<Button>(button_object);
  auto& inert = f.add<Inert>(scene->add_object("I", nullptr, true));  // its target is never set
  auto& probe = f.add<Probe>(scene->add_object("P", nullptr, true));
  // The failing binding is placed first: if its error ended the whole press, P.poke would be
  // missing.
  button.add_binding(inert.self<Component>(), *TypeSlot<Inert>::get().find_operation("Touch"));
  button.add_binding(probe.self<Component>(), *TypeSlot<Probe>::get().find_operation("Poke"));
  f.engine.adopt_scene(std::move(scene));
  f.frame(0.0);
  calls().clear();
  f.engine.press(button_object);
  EXPECT_EQ(calls(), (std::vector<std::string>{"P.poke"}));
  EXPECT_EQ(f.log.count("missing reference in Inert on I: target is not set"), 1U);
}

}  // namespace
}  // namespace fl::test

namespace fl::test {
namespace {

// Each use reaches a reference of a different kind that is not set.
class Holder : public Component {
 public:
  static inline Ref<Holder> instance{"instance"};
  Ref<Object> field;  // registered
  ClipRef clip;       // registered

  void UseField() { field->show(); }
  void UseClip() { (void)clip.get(); }
  void UsePrivate() { hidden->show(); }
  void UsePrivateClip() { (void)chime.get(); }
  // The holder's object has no SoundSource, so the lookup gives an unset reference that carries
  // the class name.
  void UseFound() { get<SoundSource>()->Play(); }
  // A static reference belongs to no single component, so the user is passed along for the log
  // line to name.
  void UseInstance() { instance.used_by(*this)->UseField(); }

 private:
  // These two are not registered as fields, so they get their owner and name here. Without them
  // the log line could not name the holder and the reference.
  Ref<Object> hidden{this, "hidden"};
  ClipRef chime{this, "chime"};
};

// The component the engine calls; the fault is in the holder's code.
class User : public Component {
 public:
  Ref<Holder> holder;
  // Must be set before the first frame, as on_frame calls through it without a check.
  void (Holder::*use)() = nullptr;
  // The holder reference itself is bound, so following it succeeds and the error comes from inside
  // the chosen method.
  void on_frame() { ((*holder).*use)(); }
};

struct ReferenceKind {
  // Also becomes the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* kind;
  void (Holder::*use)();
  const char* line;
};

class OwnerNamed : public ::testing::TestWithParam<ReferenceKind> {};

TEST_P(OwnerNamed, TheLineNamesTheComponentWhoseCodeUsedTheReferenceAndTheOneCalled) {
  EngineFixture f;
  // The fixture has already registered these types, and registering them again does no harm to the
  // test.
  register_engine_components(registry());
  registry().add<Holder>("Holder").static_field("instance", &Holder::instance).field("field", &Holder::field)
      .field("clip", &Holder::clip);
  registry().add<User>("User").field("holder", &User::holder);
  auto scene = std::make_unique<Scene>("owners", 0);
  auto& holder = f.add<Holder>(scene->add_object("H", nullptr, true));
  auto& user = f.add<User>(scene->add_object("U", nullptr, true));
  user.holder = holder.self<Holder>();
  user.use = GetParam().use;
  // The instance is static and shared by all the cases, so it is emptied before each one.
  Holder::instance.reset();
  f.engine.adopt_scene(std::move(scene));
  f.frame();
  // Compares the whole log, so a second line would fail the test as well.
  EXPECT_EQ(f.log.lines(), std::vector<std::string>{GetParam().line});
}

INSTANTIATE_TEST_SUITE_P(
    References, OwnerNamed,
    ::testing::Values(
        ReferenceKind{"registered_field", &Holder::UseField,
                      "missing reference in Holder on H (called from User on U): field is not set"},
        ReferenceKind{"registered_clip", &Holder::UseClip,
                      "missing reference in Holder on H (called from User on U): clip is not set"},
        ReferenceKind{"private_field", &Holder::UsePrivate,
                      "missing reference in Holder on H (called from User on U): hidden is not set"},
        ReferenceKind{"private_clip", &Holder::UsePrivateClip,
                      "missing reference in Holder on H (called from User on U): chime is not set"},
        ReferenceKind{"found_component", &Holder::UseFound,
                      "missing reference in Holder on H (called from User on U): SoundSource is not set"},
        ReferenceKind{"live_instance", &Holder::UseInstance,
                      "missing reference in Holder on H (called from User on U): Holder.instance is not set"}),
    [](const ::testing::TestParamInfo<ReferenceKind>& kind) { return std::string(kind.param.kind); });

}  // namespace
}  // namespace fl::test
