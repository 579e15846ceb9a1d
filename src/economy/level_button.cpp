#include "economy/level_button.hpp"

#include "platform/engine/object.hpp"
#include "platform/ui/button.hpp"

namespace fl {

void set_level_button_pressable(const Ref<Object>& level, std::int32_t token_copy, std::int32_t threshold) {
  level->get<Button>()->set_pressable(token_copy < threshold);
}

}  // namespace fl
