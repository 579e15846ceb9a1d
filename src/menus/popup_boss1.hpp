#pragma once
// The one-time boss instruction popup. 1.5 s of game time after its first
// frame it shows the popup, or, once the popup has been confirmed on an
// earlier visit, the boss button in its place. Confirming hides the popup and
// stores the confirmation; the boss button follows on the next visit.

#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/routine.hpp"

namespace fl {

class Registry;
void register_menus(Registry& registry);

class PopupBoss1 : public Component {
 public:
  static constexpr double kDecisionDelay = 1.5;  // seconds of game time after the first frame

  Ref<Object> instruction;

  void on_start() { start_routine(Play()); }
  // Bound to the popup's confirm button.
  void ok();

 private:
  friend void register_menus(Registry& registry);
  Routine Play();
};

}  // namespace fl
