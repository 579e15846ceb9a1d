#pragma once
// A game built in C++ for unit tests: an engine on a simulated clock and
// in-memory settings, with helpers that make objects and components. The
// process-wide balances and live instances are reset on the way in and out,
// since every test of the program shares them.

#include <memory>
#include <string_view>

#include "economy/count.hpp"
#include "economy/gobal_cash.hpp"
#include "economy/unlockables.hpp"
#include "game/register_all.hpp"
#include "level_panel/unlock_object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/settings/memory_settings.hpp"
#include "platform/ui/label.hpp"
#include "shared/for_each_fighter.hpp"

namespace fl::test {

inline void reset_game_statics() {
  GobalCash::TotalCash = 0;
  for_each_fighter([]<Fighter F>() {
    for_each_level([]<Level N>() { Count<F, N>::TotalCash = 0; });
    UnlockObject<F>::instance.reset();
    Unlockables<F>::instance.reset();
  });
}

struct GameFixture {
  SimClock clock;
  MemorySettings settings;
  Log log;
  Engine engine{clock, settings, log};
  std::unique_ptr<Scene> scene = std::make_unique<Scene>("test", 0);

  GameFixture() {
    register_all_components();
    reset_game_statics();
  }
  ~GameFixture() { reset_game_statics(); }
  GameFixture(const GameFixture&) = delete;
  GameFixture& operator=(const GameFixture&) = delete;

  Object& object(std::string_view name, Object* parent = nullptr, bool active = true) {
    return scene->add_object(name, parent, active);
  }
  template <class T>
  T& add(Object& o) {
    return static_cast<T&>(o.add_component(TypeSlot<T>::get()));
  }
  Label& label(std::string_view name, Object* parent, std::string_view text = "") {
    Label& l = add<Label>(object(name, parent));
    l.set_text(text);
    return l;
  }

  // Hands the scene built so far to the engine (its components are created); the next
  // `scene` starts empty, for a later load.
  void enter() {
    engine.adopt_scene(std::move(scene));
    scene = std::make_unique<Scene>("next", 1);
  }
  void frame() {
    clock.advance(1.0 / 60.0);
    engine.run_frame();
  }

  // Runs an operation by its registered name, as a button press would.
  template <class T>
  bool call(T& component, std::string_view operation) {
    const OperationInfo* op = TypeSlot<T>::get().find_operation(operation);
    if (op == nullptr) return false;
    engine.guarded(component, [&] { op->call(component); });
    return true;
  }
};

template <class T>
Ref<T> ref_to(T& component) {
  return component.template self<T>();
}

}  // namespace fl::test
