#pragma once
// The ad-token counter of one fighter level: owner of the level's token count.
// It loads the stored count before its first frame and shows it every frame,
// with the one coin price-step button that the count allows: with c tokens
// the level is offered at step S - c (S = 5, 10, 15 for levels 1, 2, 3). A
// count outside 0..S-1 leaves the offer as it was. It never changes the count.

#include <array>
#include <cstddef>
#include <cstdint>

#include "economy/balance.hpp"
#include "economy/fwd.hpp"
#include "shared/stored_keys.hpp"
#include "economy/token_display.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"
#include "platform/settings/settings.hpp"
#include "platform/ui/label.hpp"
#include "shared/level_rules.hpp"

namespace fl {

template <Fighter F, Level N>
class Count : public Component {
 public:
  static_assert(N >= 1 && N <= 3, "levels are 1, 2 and 3");
  static constexpr int kSteps = price_steps(N);  // S

  // The count as shown, copied every frame; registered as cashValue_<F>Lv<N>.
  std::int32_t cashValue = 0;
  // The ad-token count of this fighter level for the whole process.
  static inline std::int32_t TotalCash = 0;

 private:
  // What a frame reads comes first, in the lines fetched ahead of the call: the labels' targets
  // as last found, which stand for the references below while nothing was destroyed or rebound.
  TokenDisplayKept kept_;

 public:
  Ref<Label> CashDisplay{"CashDisplay"};
  Ref<Label> Count_AD_Show{"Count_AD_Show"};
  // The object of each price-step button; registered as Button_Level<N>_<k>, highest step first.
  std::array<Ref<Object>, static_cast<std::size_t>(kSteps)> Buttons;

  // The token count for change_balance.
  static BalanceSlot balance() { return {&TotalCash, LevelKeys<F, N>::token_count}; }

  // The object of price step k, 1..S.
  Ref<Object>& button(int k) { return Buttons.at(static_cast<std::size_t>(k - 1)); }

  void on_start() { TotalCash = settings().get_int(LevelKeys<F, N>::token_count); }

  void on_frame() {
    cashValue = TotalCash;
    show_token_count(cashValue, Buttons, CashDisplay, Count_AD_Show, kept_);
  }
};

}  // namespace fl
