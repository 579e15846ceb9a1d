#include "game/register_all.hpp"

#include "platform/engine/engine_components.hpp"
#include "platform/engine/type_registry.hpp"

namespace fl {

void register_all_components() {
  Registry& r = registry();
  register_engine_components(r);
}

}  // namespace fl
