#pragma once
// The boss button, shown through the live instance once the boss popup has
// been confirmed on an earlier visit.

#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

namespace fl {

class Unlock_Boss1 : public Component {
 public:
  // The component of this class created last; never cleared.
  static inline Ref<Unlock_Boss1> instance;

  Ref<Object> Button_Boss;

  void on_create() { instance = self<Unlock_Boss1>(); }
  void Boss_Unlock() { Button_Boss->show(); }
};

}  // namespace fl
