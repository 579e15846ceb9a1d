#pragma once
// Hands its own object to the fighting-game framework, before its first frame,
// for destruction at frame `destroyTime`.

#include <cstdint>

#include "platform/engine/component.hpp"

namespace fl {

class DestroyScript : public Component {
 public:
  std::int32_t destroyTime = 30;

  void on_start();
};

}  // namespace fl
