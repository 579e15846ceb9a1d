#pragma once
// The test rig with every component registered, and the ways a scene file and
// a button reach a component: fields set and operations called by their names.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/register_all.hpp"
#include "platform/engine/type_registry.hpp"
#include "support/rig.hpp"

namespace fl::test {

struct MenusRig : Rig {
  static constexpr double kFrame = 1.0 / 60.0;

  MenusRig() { register_all_components(); }

  // Frames of 1/60 s of real time until `seconds` have passed.
  void run_for(double seconds) {
    for (double t = 0.0; t + 1e-9 < seconds; t += kFrame) frame();
  }

  // Sets a reference field by its registered name, as a scene file does.
  static void bind(Component& c, std::string_view field, Anchor target) {
    const FieldInfo* f = c.type().find_field(field);
    if (f == nullptr) throw std::invalid_argument("no field " + std::string(field));
    static_cast<RefBase*>(f->access(c))->bind(target);
  }
  // Calls an operation by its registered name through the engine's door, as a bound button does.
  void call(Component& c, std::string_view operation) {
    const OperationInfo* op = c.type().find_operation(operation);
    if (op == nullptr) throw std::invalid_argument("no operation " + std::string(operation));
    engine.enter(c, [&] { op->call(c); });
  }
};

}  // namespace fl::test
