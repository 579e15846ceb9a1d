#pragma once
// The click listener of the timer package: a weak call, so a listener whose
// component is gone is skipped instead of followed.
//
//   timer.set_click_listener(TimerClickListener::to<&Gift::Clicked>(*this));

#include "platform/engine/weak_call.hpp"
#include "platform/reward_timer/timer_id.hpp"

namespace fl {

using TimerClickListener = WeakCall<void(TimerId, bool)>;

}  // namespace fl
