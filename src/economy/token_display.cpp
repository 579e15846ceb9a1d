/*
 * Writes the count, then works out which step to offer and switches the buttons only when that
 * offer is not already standing.
 */
#include "economy/token_display.hpp"

#include "economy/decimal_text.hpp"
#include "platform/engine/object.hpp"

namespace fl {

void show_token_count(std::int32_t c, std::span<const Ref<Object>> buttons, const Ref<Label>& cash,
                      const Ref<Label>& step, TokenDisplayKept& kept) {
  kept.cash.get(cash).set_text(DecimalText(c).view());
  const auto steps = static_cast<std::int32_t>(buttons.size());
  if (c < 0 || c >= steps) return;  // out of range: the offer stays as it was
  // With 5 buttons, c = 2 offers step 3, held in buttons[2]; c = 0 offers step 5 and c = 4 step 1.
  const std::int32_t offered = steps - c;
  kept.step.get(step).set_text(DecimalText(offered).view());
  if (kept.shown.holds(offered)) return;
  const ShownMark::Pass pass = ShownMark::begin();
  for (std::int32_t k = steps; k >= 1; --k) buttons[static_cast<std::size_t>(k - 1)].set_active(k == offered);
  kept.shown.passed(offered, pass);
}

}  // namespace fl
