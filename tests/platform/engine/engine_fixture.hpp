/*
 * Records the engine's calls as text, so that a test can compare their order with a plain list of
 * strings. A probe joins its object's name and a word, as in "A.start", and appends it to the
 * shared list. Building a fixture empties that list, while the component types are registered once
 * per process.
 */
#pragma once
// The test rig with a probe component that writes each call it gets into one
// shared list.

#include <string>
#include <vector>

#include "platform/engine/engine_components.hpp"
#include "platform/engine/type_registry.hpp"
#include "support/rig.hpp"

namespace fl::test {

inline std::vector<std::string>& calls() {
  // One list for the whole program, as the enclosing function is inline.
  static std::vector<std::string> list;
  return list;
}

class Probe : public Component {
 public:
  Ref<Object> target;

  void on_create() { note("create"); }
  void on_start() { note("start"); }
  void on_frame() { note("frame"); }
  void on_fixed_step() { note("fixed"); }
  void on_focus(bool focused) { note(focused ? "focus+" : "focus-"); }
  void Poke() { note("poke"); }
  void HideTarget() { target->hide(); }

 private:
  void note(const char* what) { calls().push_back(object().name() + "." + what); }
};

// Knows no engine call at all.
class Inert : public Component {
 public:
  Ref<Object> target;
  // Throws MissingReference while the target is unset, which some tests rely on.
  void Touch() { target->show(); }
};

inline void register_test_components() {
  static const bool registered = [] {
    register_engine_components(registry());
    registry().add<Probe>("Probe").field("target", &Probe::target).operation("Poke", &Probe::Poke)
        .operation("HideTarget", &Probe::HideTarget);
    registry().add<Inert>("Inert").field("target", &Inert::target).operation("Touch", &Inert::Touch);
    return true;
  }();
  (void)registered;
}

struct EngineFixture : Rig {
  EngineFixture() {
    register_test_components();
    calls().clear();
  }
};

}  // namespace fl::test
