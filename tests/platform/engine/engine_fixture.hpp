#pragma once
// A small engine on a simulated clock and in-memory settings, and a probe
// component that writes each call it gets into one shared list.

#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/engine/engine_components.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/settings/memory_settings.hpp"

namespace fl::test {

inline std::vector<std::string>& calls() {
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
  void Touch() { target->show(); }
};

inline void register_test_components() {
  register_engine_components(registry());
  registry().add<Probe>("Probe").field("target", &Probe::target).operation("Poke", &Probe::Poke)
      .operation("HideTarget", &Probe::HideTarget);
  registry().add<Inert>("Inert").field("target", &Inert::target).operation("Touch", &Inert::Touch);
}

struct EngineFixture {
  SimClock clock;
  MemorySettings settings;
  Log log;
  Engine engine{clock, settings, log};

  EngineFixture() {
    register_test_components();
    calls().clear();
  }

  // Runs one frame of `seconds` of real time.
  void frame(double seconds = 1.0 / 60.0) {
    clock.advance(seconds);
    engine.run_frame();
  }

  template <class T>
  T& add(Object& o) {
    return static_cast<T&>(o.add_component(TypeSlot<T>::get()));
  }
};

}  // namespace fl::test
