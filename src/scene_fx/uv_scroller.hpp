#pragma once
// Sets its renderer's main texture offset on every fixed step to the step's
// length times the two speeds: set, not added, so the texture stands shifted.

#include "platform/engine/component.hpp"

namespace fl {

class New_UVScroller : public Component {
 public:
  float speedy = 0.5F;  // texture widths per second along y
  float speedx = 0.0F;  // and along x

  void on_fixed_step();
};

}  // namespace fl
