#pragma once
// An engine on a simulated clock and in-memory settings with every component
// registered, for the menus' tests. The boss button's live instance is
// process-wide: it is cleared on the way in and out.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/register_all.hpp"
#include "menus/unlock_boss1.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/settings/memory_settings.hpp"

namespace fl::test {

struct MenusRig {
  static constexpr double kFrame = 1.0 / 60.0;

  SimClock clock;
  MemorySettings settings;
  Log log;
  Engine engine{clock, settings, log};

  MenusRig() {
    register_all_components();
    Unlock_Boss1::instance.reset();
  }
  ~MenusRig() { Unlock_Boss1::instance.reset(); }
  MenusRig(const MenusRig&) = delete;
  MenusRig& operator=(const MenusRig&) = delete;

  void frame(double seconds = kFrame) {
    clock.advance(seconds);
    engine.run_frame();
  }
  // Frames of 1/60 s of real time until `seconds` have passed.
  void run_for(double seconds) {
    for (double t = 0.0; t + 1e-9 < seconds; t += kFrame) frame();
  }

  template <class T>
  static T& add(Object& o) {
    return static_cast<T&>(o.add_component(TypeSlot<T>::get()));
  }
  // Sets a reference field by its registered name, as a scene file does.
  static void bind(Component& c, std::string_view field, Anchor target) {
    const FieldInfo* f = c.type().find_field(field);
    if (f == nullptr) throw std::invalid_argument("no field " + std::string(field));
    static_cast<RefBase*>(f->access(c))->bind(target);
  }
  // Calls an operation by its registered name, as a bound button does.
  static void call(Engine& engine, Component& c, std::string_view operation) {
    const OperationInfo* op = c.type().find_operation(operation);
    if (op == nullptr) throw std::invalid_argument("no operation " + std::string(operation));
    engine.guarded(c, [&] { op->call(c); });
  }
};

}  // namespace fl::test
