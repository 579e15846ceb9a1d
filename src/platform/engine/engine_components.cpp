/*
 * Fills the given registry with component types, tying each string name to a C++ class and, where
 * listed, to member pointers for its fields and operations.
 */
#include "platform/engine/engine_components.hpp"

#include "platform/audio/sound_source.hpp"
#include "platform/engine/scene_switch.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/renderer.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/interaction_group.hpp"
#include "platform/ui/label.hpp"

namespace fl {

void register_engine_components(Registry& registry) {
  registry.add<Button>("Button").field("pressable", &Button::pressable);
  registry.add<Label>("Label").field("text", &Label::text);
  registry.add<InteractionGroup>("InteractionGroup").field("interactable", &InteractionGroup::interactable);
  registry.add<SoundSource>("SoundSource").field("clip", &SoundSource::clip).operation("Play", &SoundSource::Play);
  registry.add<Camera>("Camera").field("main", &Camera::main);
  registry.add<Renderer>("Renderer");
  // SceneSwitch is added by its own function, so its entry is not spelled out here.
  register_scene_switch(registry);
}

}  // namespace fl
