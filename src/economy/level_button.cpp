#include "economy/level_button.hpp"

#include "platform/engine/object.hpp"
#include "platform/ui/button.hpp"

namespace fl {

void set_level_button_pressable(const Ref<Object>& level, std::int32_t token_copy, std::int32_t threshold,
                                LevelButtonCache& cache) {
  if (cache.mark.holds()) [[likely]] {
    cache.button->set_pressable(token_copy < threshold);
    return;
  }
  if (Button* button = level->component<Button>(); button != nullptr) [[likely]] {
    cache.button = button;
    cache.mark.set();
    button->set_pressable(token_copy < threshold);
    return;
  }
  Ref<Button> missing = level->get<Button>();
  missing.set_owner(level.owner());  // a missing button is the fault of the component whose level it is
  missing->set_pressable(token_copy < threshold);
}

}  // namespace fl
