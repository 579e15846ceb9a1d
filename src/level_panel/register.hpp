#pragma once

namespace fl {

class Registry;

// Registers UnlockObject_CH1 .. UnlockObject_Boss1.
void register_level_panel(Registry& registry);

}  // namespace fl
