/*
 * Reads anchors from the complete Component and throws for missing targets.
 */
#include "platform/engine/ref.hpp"

#include "platform/engine/component.hpp"

namespace fl {

RefBase::RefBase(const Component* owner, const char* name) : name_(name), owner_(owner->anchor()) {}

Anchor anchor_of(const Component& component) { return component.anchor(); }

void RefBase::throw_missing() const {
  // An anchor still set here has lost its target; an empty one, also after reset(), gives not_set.
  throw MissingReference(name_, anchor_.is_set() ? Missing::destroyed : Missing::not_set, owner_);
}

}  // namespace fl
