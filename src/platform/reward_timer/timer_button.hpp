#pragma once
// A timer button of the timer package, on an object that also carries a Button:
// every press of that Button is a click of timer `buttonID`. The button stays
// pressable whatever the timer's state, so early clicks reach the listener too.

#include <cstdint>

#include "platform/engine/clock.hpp"
#include "platform/engine/component.hpp"
#include "platform/reward_timer/timer_id.hpp"

namespace fl {

class TimerButton : public Component {
 public:
  std::int32_t buttonID = 0;         // a TimerId
  std::int32_t intervalSeconds = 0;  // whole seconds

  // Binds the click to this object's Button and gives the package the interval.
  void on_create();
  void click();

  TimerId id() const { return static_cast<TimerId>(buttonID); }
  Ticks interval() const { return intervalSeconds > 0 ? Ticks{intervalSeconds} * kTicksPerSecond : 0; }
};

}  // namespace fl
