#pragma once
// Keeps its object turned like the main camera, every frame; never moves it.

#include "platform/engine/component.hpp"

namespace fl {

class BillBoard : public Component {
 public:
  void on_frame();
};

}  // namespace fl
