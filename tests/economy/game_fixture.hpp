#pragma once
// A game built in C++ for unit tests: the test rig with every game class
// registered, and helpers that make objects and components.

#include <memory>
#include <string_view>

#include "economy/count.hpp"
#include "economy/gobal_cash.hpp"
#include "economy/unlockables.hpp"
#include "game/register_all.hpp"
#include "level_panel/unlock_object.hpp"
#include "platform/ui/label.hpp"
#include "shared/for_each_fighter.hpp"
#include "support/rig.hpp"

namespace fl::test {

struct GameFixture : Rig {
  std::unique_ptr<Scene> scene = std::make_unique<Scene>("test", 0);

  GameFixture() { register_all_components(); }

  Object& object(std::string_view name, Object* parent = nullptr, bool active = true) {
    return scene->add_object(name, parent, active);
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
