#pragma once

namespace fl {

class Registry;

// Registers Select_Character, PopupBoss1, Unlock_Boss1 and LoadingNextScene.
void register_menus(Registry& registry);

}  // namespace fl
