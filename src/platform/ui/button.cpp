#include "platform/ui/button.hpp"

#include "platform/engine/object.hpp"
#include "platform/ui/interaction_group.hpp"

namespace fl {

bool Button::effectively_pressable() const {
  if (!pressable) return false;
  // Objects keep their parents and components for life, so only an added component can bring a group.
  const std::uint64_t added = Object::components_added();
  if (no_group_since_ == added) return true;
  bool any_group = false;
  for (const Object* o = &object(); o != nullptr; o = o->parent()) {
    if (const auto* group = o->component<InteractionGroup>(); group != nullptr) {
      if (!group->interactable) return false;
      any_group = true;
    }
  }
  if (!any_group) no_group_since_ = added;
  return true;
}

void Button::add_binding(Ref<Component> target, const OperationInfo& operation) {
  target.set_name("button binding");
  bindings_.push_back({std::move(target), &operation});
}

}  // namespace fl
