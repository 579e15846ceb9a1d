#pragma once
// The per-frame rule for a level's button in the purchase component, shared by
// all 13 purchase classes: pressable while the level's token copy is below the
// level's threshold, whatever the coin balance.

#include <cstdint>

#include "platform/engine/ref.hpp"
#include "platform/engine/steady_marks.hpp"

namespace fl {

class Button;
class Object;

// `kept` is the button found on the level's object, kept while the lookup would find the same one.
void set_level_button_pressable(const Ref<Object>& level, std::int32_t token_copy, std::int32_t threshold,
                                KeptTarget<Button>& kept);

}  // namespace fl
