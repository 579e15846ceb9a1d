#pragma once
// The console's own commands, added by the Console itself before any module's.

#include "console/console.hpp"
#include "platform/engine/type_registry.hpp"

namespace fl::console {

void add_engine_commands(Console& console);       // frames, press, call, show, get, set, clock, ...
void add_builtin_expectations(Console& console);  // expect label, active, field, ...

}  // namespace fl::console
