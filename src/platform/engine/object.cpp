#include "platform/engine/object.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/engine/scene.hpp"
#include "platform/engine/type_registry.hpp"

namespace fl {

Object::Object(Scene& scene, std::string name, Object* parent, bool active)
    : active_self_(active),
      active_in_hierarchy_(active && (parent == nullptr || parent->active_in_hierarchy())),
      parent_(parent),
      scene_(&scene),
      name_(std::move(name)),
      transform_(parent != nullptr ? &parent->transform_ : nullptr) {
  anchor_ = Anchor::make(HandleKind::object, this);
  anchor_.set_active_self(active_self_);
  if (parent_ != nullptr) parent_->children_.push_back(this);
}

Object::~Object() {
  hot_count_ = 0;  // the components go now: lookups from their destructors find none
  components_.clear();
  anchor_.release();
}

std::string Object::path() const {
  if (parent_ == nullptr) return name_;
  return parent_->path() + "/" + name_;
}

void Object::change_active(bool active) {
  active_self_ = active;
  anchor_.set_active_self(active);
  ++detail::activity_version;
  refresh_hierarchy();
}

void Object::refresh_hierarchy() {
  const bool now = active_self_ && (parent_ == nullptr || parent_->active_in_hierarchy_);
  if (now == active_in_hierarchy_) return;
  active_in_hierarchy_ = now;
  Engine* engine = scene_->engine();
  // Parents before children: a child's components are created after its parent's.
  if (engine != nullptr && now) engine->object_became_active(*this);
  // By index: a component created above may add children to this object.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refresh_hierarchy();
  if (engine != nullptr && !now) engine->object_became_inactive(*this);
}

Component& Object::add_component(const TypeInfo& type) {
  // An inactive object's components go to memory of their own, away from those frames visit
  // (see scene_memory::Kind).
  std::unique_ptr<Component> c =
      type.create(active_in_hierarchy_ ? scene_memory::Kind::component : scene_memory::Kind::inactive_component);
  c->object_ = this;
  c->type_ = &type;
  c->engine_ = scene_->engine();
  components_.push_back(std::move(c));
  ++components_added_;
  Component& added = *components_.back();
  if (hot_count_ < kHotComponents) {
    hot_types_[hot_count_] = &type;
    hot_components_[hot_count_] = &added;
    ++hot_count_;
  }
  if (Engine* engine = scene_->engine(); engine != nullptr && active_in_hierarchy_) engine->create_component(added);
  return added;
}

Component* Object::find_cold_component(const TypeInfo& type) const {
  for (std::size_t i = hot_count_; i < components_.size(); ++i) {
    if (components_[i]->type_ == &type) return components_[i].get();
  }
  return nullptr;
}

}  // namespace fl
