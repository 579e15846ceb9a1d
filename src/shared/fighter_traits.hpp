#pragma once
// What sets one fighter apart from the others, beyond its tag.

#include <string_view>

#include "shared/fighter.hpp"

namespace fl {

template <Fighter F>
struct FighterTraits {
  // The HP figure the level panel shows at level 3.
  static constexpr std::string_view level3_hp_text = "2000";
};

template <>
struct FighterTraits<Fighter::CH3> {
  static constexpr std::string_view level3_hp_text = "20000";
};

}  // namespace fl
