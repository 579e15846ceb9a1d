#pragma once
// While `interactable` is off, no button on its object or below it can be pressed.

#include "platform/engine/component.hpp"

namespace fl {

class InteractionGroup : public Component {
 public:
  bool interactable = true;
};

}  // namespace fl
