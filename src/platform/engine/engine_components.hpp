#pragma once
// Registers the engine's own components: Button, Label, InteractionGroup, SoundSource,
// SceneSwitch, Camera, Renderer.

namespace fl {

class Registry;
void register_engine_components(Registry& registry);

}  // namespace fl
