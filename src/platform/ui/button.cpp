#include "platform/ui/button.hpp"

#include "platform/engine/object.hpp"
#include "platform/ui/interaction_group.hpp"

namespace fl {

bool Button::effectively_pressable() const {
  if (!pressable) return false;
  for (const Object* o = &object(); o != nullptr; o = o->parent()) {
    if (const auto* group = o->component<InteractionGroup>(); group != nullptr && !group->interactable) return false;
  }
  return true;
}

void Button::add_binding(Ref<Component> target, const OperationInfo& operation) {
  target.set_name("button binding");
  bindings_.push_back({std::move(target), &operation});
}

}  // namespace fl
