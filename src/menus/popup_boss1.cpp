#include "menus/popup_boss1.hpp"

#include "menus/unlock_boss1.hpp"
#include "platform/settings/settings.hpp"
#include "shared/stored_keys.hpp"

namespace fl {

void PopupBoss1::ok() {
  instruction->hide();
  settings().set_int(keys::kShowPopupBoss1, 1);
}

Routine PopupBoss1::Play() {
  co_await wait_game_seconds(kDecisionDelay);
  // Read after the wait: a confirmation during it counts on this visit.
  if (settings().get_int(keys::kShowPopupBoss1) != 0) {
    Unlock_Boss1::instance.used_by(*this)->Boss_Unlock();
  } else {
    instruction->show();
  }
}

}  // namespace fl
