/*
 * Names a timer id, or prints its number, as any int32 can arrive.
 */
#include "platform/reward_timer/timer_id.hpp"

namespace fl {

std::string timer_id_name(TimerId id) {
  switch (id) {
    case TimerId::Reward_Gift:
      return "Reward_Gift";
  }
  return std::to_string(static_cast<std::int32_t>(id));
}

}  // namespace fl
