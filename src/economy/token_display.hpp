#pragma once
// The display step of an ad-token counter, shared by all 39 counter classes so
// that a frame runs one copy of it rather than one per class.

#include <cstdint>
#include <span>

#include "platform/engine/ref.hpp"
#include "platform/engine/steady_marks.hpp"
#include "platform/ui/label.hpp"

namespace fl {

class Object;

// Shows count c on `cash`; if c lies in 0..S-1 (S = buttons.size()), shows step S - c on
// `step` and, from the highest step down, shows that step's button and hides the others.
// buttons[k - 1] is the button of step k. `kept` holds the labels as last found, and the step
// last offered, so that the buttons are not visited again while they stand as that left them.
struct TokenDisplayKept {
  KeptTarget<Label> cash;
  KeptTarget<Label> step;
  ShownMark shown;
};
void show_token_count(std::int32_t c, std::span<const Ref<Object>> buttons, const Ref<Label>& cash,
                      const Ref<Label>& step, TokenDisplayKept& kept);

}  // namespace fl
