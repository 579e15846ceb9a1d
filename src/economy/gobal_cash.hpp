#pragma once
// The coin wallet: owner of the process-wide coin balance. It loads the stored
// balance before its first frame and shows the balance on a label every frame.
// Everything else reaches the balance through the static TotalCash alone.

#include <cstdint>

#include "economy/balance.hpp"
#include "shared/stored_keys.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

namespace fl {

class GobalCash : public Component {
 public:
  std::int32_t CashValue = 0;            // the balance as shown, copied every frame
  static inline std::int32_t TotalCash = 0;  // the coin balance of the whole process
  Ref<Object> CashDisplay{"CashDisplay"};   // carries the label that shows it

  // The coin balance for change_balance.
  static BalanceSlot balance() { return {&TotalCash, keys::kSavedCash}; }

  void on_start();
  void on_frame();
};

}  // namespace fl
