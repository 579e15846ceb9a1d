#pragma once

namespace fl {

class Registry;

// Registers the timer package's component: TimerButton.
void register_reward_timer(Registry& registry);

}  // namespace fl
