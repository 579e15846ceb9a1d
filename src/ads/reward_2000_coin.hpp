#pragma once
// A button's rewarded video that pays 2000 coins, swaps the offer's objects and,
// 3 seconds of real time later (so also while the game is paused at time scale
// 0), raises the stored "level" count, hides the medium rectangle and loads the
// active scene afresh, this component with it.

#include <cstdint>

#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/routine.hpp"

namespace fl {

class Registry;
void register_coin_rewards(Registry& registry);

class Reward2000Coin : public Component {
 public:
  static constexpr std::int32_t kAmount = 2000;
  static constexpr double kReloadDelaySeconds = 3.0;  // real time

  Ref<Object> Reward{"Reward"};        // hidden after the grant
  Ref<Object> off{"off"};              // shown after the grant
  Ref<Object> NextLevel{"NextLevel"};  // hidden after the grant

  // Just the request: no test of a video being available or already playing.
  void ShowRewardVideo();

 private:
  friend void register_coin_rewards(Registry& registry);

  void VideoCpmplete(bool completed);
  // One per grant; it ends with its component.
  Routine cooldownNextLevel();
};

}  // namespace fl
