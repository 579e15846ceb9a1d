#pragma once
// The thirteen fighter tags and the three upgrade levels.

#include <array>
#include <cstddef>
#include <string_view>

namespace fl {

enum class Fighter { CH1, CH2, CH3, CH4, CH5, CH6, CH7, CH8, CH9, CH10, CH11, CH12, Boss1 };

inline constexpr std::array<Fighter, 13> kFighters{Fighter::CH1, Fighter::CH2,  Fighter::CH3,  Fighter::CH4, Fighter::CH5,
                                                   Fighter::CH6, Fighter::CH7,  Fighter::CH8,  Fighter::CH9, Fighter::CH10,
                                                   Fighter::CH11, Fighter::CH12, Fighter::Boss1};

// The tag as the game writes it in class names and stored keys.
constexpr std::string_view tag(Fighter f) {
  constexpr std::array<std::string_view, 13> tags{"CH1", "CH2", "CH3",  "CH4",  "CH5",  "CH6",  "CH7",
                                                  "CH8", "CH9", "CH10", "CH11", "CH12", "Boss1"};
  return tags[static_cast<std::size_t>(f)];
}

// Upgrade level 1, 2 or 3 (0 means nothing bought).
using Level = int;
inline constexpr std::array<Level, 3> kLevels{1, 2, 3};

}  // namespace fl
