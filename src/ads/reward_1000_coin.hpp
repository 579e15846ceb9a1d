#pragma once
// A button's rewarded video that pays 2000 coins (the name notwithstanding) and
// then swaps the offer for its "taken" object.

#include <cstdint>

#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

namespace fl {

class Reward1000Coin : public Component {
 public:
  static constexpr std::int32_t kAmount = 2000;

  Ref<Object> Reward{"Reward"};  // hidden after the grant
  Ref<Object> off{"off"};        // shown after the grant

  // Just the request: no test of a video being available or already playing.
  void ShowRewardVideo();

 private:
  void VideoCpmplete(bool completed);
};

}  // namespace fl
