#pragma once

namespace fl {

class Registry;

// The coin rewards, the timed gift and the timer package's TimerButton.
void register_coin_rewards(Registry& registry);

}  // namespace fl
