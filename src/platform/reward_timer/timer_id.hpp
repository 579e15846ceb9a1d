#pragma once
// The daily-reward timer package's ids of its timer buttons.

#include <cstdint>
#include <string>

namespace fl {

enum class TimerId : std::int32_t {
  Reward_Gift = 0,
};

// The id's name ("Reward_Gift"), or its number for an id without one ("1").
std::string timer_id_name(TimerId id);

}  // namespace fl
