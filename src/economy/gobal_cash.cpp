#include "economy/gobal_cash.hpp"

#include "economy/decimal_text.hpp"
#include "platform/settings/settings.hpp"
#include "platform/ui/label.hpp"

namespace fl {

void GobalCash::on_start() { TotalCash = settings().get_int(keys::kSavedCash); }

void GobalCash::on_frame() {
  CashValue = TotalCash;
  // The label is looked up anew each frame, not kept.
  CashDisplay->get<Label>(*this)->set_text(DecimalText(CashValue).view());
}

}  // namespace fl
