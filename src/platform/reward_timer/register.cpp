/*
 * Gives the registry the TimerButton class and two of its members, each under a field name.
 */
#include "platform/reward_timer/register.hpp"

#include "platform/engine/type_registry.hpp"
#include "platform/reward_timer/timer_button.hpp"

namespace fl {

void register_reward_timer(Registry& registry) {
  registry.add<TimerButton>("TimerButton")
      .field("buttonID", &TimerButton::buttonID)
      .field("intervalSeconds", &TimerButton::intervalSeconds);
}

}  // namespace fl
