#pragma once
// The one stored key of the boss popup: 1 once the player has confirmed it.

#include <string_view>

namespace fl::menus_keys {

inline constexpr std::string_view kShowPopupBoss1 = "show_Popup_Boss1";

}  // namespace fl::menus_keys
