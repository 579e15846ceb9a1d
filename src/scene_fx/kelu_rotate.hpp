#pragma once
// Turns its object steadily about the object's own axes.

#include "platform/engine/component.hpp"

namespace fl {

class kelu_rotate : public Component {
 public:
  float rotate_x = 0.0F;  // degrees per second about the own x axis
  float rotate_y = 0.0F;
  float rotate_z = 0.0F;

  void on_frame();
};

}  // namespace fl
