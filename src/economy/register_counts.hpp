/*
 * Describes a Count<F, N> to the registry under names built at run time from the fighter's tag and
 * the level. register_counts_of_level walks the fighters and calls register_count for each.
 */
#pragma once
// The registration of the Count_<F>_Level<N>, shared by one file per level.

#include <string>

#include "economy/count.hpp"
#include "platform/engine/type_registry.hpp"
#include "shared/for_each_fighter.hpp"

namespace fl {

template <Fighter F, Level N>
void register_count(Registry& registry) {
  using C = Count<F, N>;
  const std::string fighter(tag(F));
  const std::string level = std::to_string(N);
  auto type = registry.add<C>("Count_" + fighter + "_Level" + level);
  type.template field_at<std::int32_t>("cashValue_" + fighter + "Lv" + level,
                                       [](C& c) -> std::int32_t& { return c.cashValue; });
  type.static_field("TotalCash", &C::TotalCash);
  // Runs from the highest step down, so level 1 registers Button_Level1_5 first and
  // Button_Level1_1 last; step 5 is element 4 of Buttons. The lambda copies k, so each accessor
  // keeps its own step after the loop moves on.
  for (int k = C::kSteps; k >= 1; --k) {
    type.template field_at<Ref<Object>>("Button_Level" + level + "_" + std::to_string(k),
                                        [k](C& c) -> Ref<Object>& { return c.button(k); });
  }
  type.field("CashDisplay", &C::CashDisplay).field("Count_AD_Show", &C::Count_AD_Show);
}

template <Level N>
void register_counts_of_level(Registry& registry) {
  for_each_fighter([&]<Fighter F>() { register_count<F, N>(registry); });
}

}  // namespace fl
