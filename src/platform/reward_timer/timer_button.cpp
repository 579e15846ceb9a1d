#include "platform/reward_timer/timer_button.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/reward_timer/reward_timer.hpp"
#include "platform/ui/button.hpp"

namespace fl {

namespace {
// Not a registered operation: a scene cannot bind the click twice or elsewhere.
const OperationInfo kClick{"timer click", [](Component& c) { static_cast<TimerButton&>(c).click(); }};
}  // namespace

void TimerButton::on_create() {
  object().get<Button>()->add_binding(self<Component>(), kClick);
  reward_timer_package(engine()).set_interval(id(), interval());
}

void TimerButton::click() {
  RewardTimer& timer = reward_timer_package(engine());
  timer.set_interval(id(), interval());
  timer.click(id());
}

}  // namespace fl
