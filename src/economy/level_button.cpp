#include "economy/level_button.hpp"

#include "platform/engine/object.hpp"
#include "platform/ui/button.hpp"

namespace fl {

void set_level_button_pressable(const Ref<Object>& level, std::int32_t token_copy, std::int32_t threshold,
                                KeptTarget<Button>& kept) {
  Button& button = kept.get([&level]() -> Button& {
    if (Button* found = level->component<Button>(); found != nullptr) [[likely]] return *found;
    Ref<Button> missing = level->get<Button>();
    missing.set_owner(level.owner());  // a missing button is the fault of the component whose level it is
    return missing.get();
  });
  button.set_pressable(token_copy < threshold);
}

}  // namespace fl
