#pragma once
// Registers the engine's own components: Button, Label, InteractionGroup, SoundSource,
// SceneSwitch.

namespace fl {

class Registry;
void register_engine_components(Registry& registry);

}  // namespace fl
