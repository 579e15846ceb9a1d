#pragma once
// Scene objects: a name, a parent and children, an own active flag and the
// derived active-in-hierarchy state, and the components hung on them.

#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/scene_memory.hpp"
#include "platform/engine/type_slot.hpp"
#include "platform/math/transform.hpp"

namespace fl {

class Scene;

class Object {
 public:
  Object(Scene& scene, std::string name, Object* parent, bool active);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // From the scene memory, in creation order: see scene_memory.hpp.
  static void* operator new(std::size_t size) { return scene_memory::allocate(size, scene_memory::Kind::object); }
  static void operator delete(void* p, std::size_t size) noexcept { scene_memory::free(p, size); }
  // Over-aligned classes keep the system's aligned memory.
  static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
  static void operator delete(void* p, std::size_t, std::align_val_t align) noexcept { ::operator delete(p, align); }

  const std::string& name() const { return name_; }
  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  // "Shop/CH2/HpText": names from the scene root, joined with '/'.
  std::string path() const;
  Scene& scene() const { return *scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  // Inline: the game sets many objects every frame to what they already are.
  void set_active(bool active) {
    if (active_self_ != active) change_active(active);
  }
  void show() { set_active(true); }
  void hide() { set_active(false); }

  Component& add_component(const TypeInfo& type);
  // Components added to any object so far: what an object and those above it carry can only
  // have changed when this has.
  static std::uint64_t components_added() { return components_added_; }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component* find_component(const TypeInfo& type) const {
    // Most objects carry a few components: their types sit in the object's first cache line.
    const std::size_t hot = hot_count_;
    for (std::size_t i = 0; i < hot; ++i) {
      if (hot_types_[i] == &type) return hot_components_[i];
    }
    return components_.size() > hot ? find_cold_component(type) : nullptr;
  }

  // The first component of class T, or nullptr.
  template <class T>
  T* component() const {
    Component* c = find_component(TypeSlot<T>::get());
    return c != nullptr ? static_cast<T*>(c) : nullptr;
  }
  // The same as a reference named by the class, empty when there is none, so that using it is a
  // missing reference; reported as `user`'s when given, else as the called component's.
  template <class T>
  Ref<T> get() const {
    const TypeInfo& type = TypeSlot<T>::get();
    Ref<T> r(type_name(type));
    if (Component* c = find_component(type)) r.bind(c->anchor());
    return r;
  }
  template <class T>
  Ref<T> get(const Component& user) const {
    Ref<T> r = get<T>();
    r.set_owner(user.anchor());
    return r;
  }

  Ref<Object> ref(const char* name = nullptr) const {
    Ref<Object> r(name);
    r.bind(anchor_);
    return r;
  }
  Anchor anchor() const { return anchor_; }

 private:
  friend class Scene;
  friend class Ref<Object>;
  static constexpr std::size_t kHotComponents = 4;

  void change_active(bool active);
  void refresh_hierarchy();
  Component* find_cold_component(const TypeInfo& type) const;

  // What a frame reads first, in the first cache line: the flags a show or hide tests, the
  // types a lookup compares, the handle, and the parent a walk up the hierarchy follows.
  bool active_self_;
  bool active_in_hierarchy_;
  std::uint8_t hot_count_ = 0;  // components listed in hot_types_, the first ones added
  std::array<const TypeInfo*, kHotComponents> hot_types_{};
  Anchor anchor_;
  Object* parent_;
  std::array<Component*, kHotComponents> hot_components_{};
  Scene* scene_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Object*> children_;
  std::string name_;
  Transform transform_;  // under the parent's, which outlives it

  static inline std::uint64_t components_added_ = 0;  // main thread only, like the handle table
};

template <class T>
void Ref<T>::set_active(bool active) const
  requires std::is_same_v<T, Object>
{
  const detail::HandleSlot& slot = slot_or_throw();
  if (slot.active_self != active) static_cast<Object*>(slot.target)->change_active(active);
}

template <class T>
Ref<T> Component::get() const {
  return object_->get<T>(*this);
}

}  // namespace fl
