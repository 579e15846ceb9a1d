#include "economy/level_button.hpp"

#include "platform/engine/object.hpp"
#include "platform/ui/button.hpp"

namespace fl {

void set_level_button_pressable(const Ref<Object>& level, std::int32_t token_copy, std::int32_t threshold) {
  Ref<Button> button = level->get<Button>();
  button.set_owner(level.owner());  // a missing button is the fault of the component whose level it is
  button->set_pressable(token_copy < threshold);
}

}  // namespace fl
