#pragma once
// Weak references to scene objects and components.
//
// Every object and component holds an Anchor: a slot in a process-wide table
// (one for objects, one for components) that points back at it, with the
// slot's generation. Destroying the owner clears the slot and moves its
// generation on, so a reference to something destroyed is caught on use
// instead of followed, also after the slot has been given to something else.
// The tables are dense, so following a reference costs a load from its table
// before the target itself. Using an empty or dead reference throws
// MissingReference; the engine catches it where it called the component and
// logs it (see Engine::guarded).
//
// A reference knows its name and the component whose field it is, so that the log line names
// the component whose code used it, also when another component was the one the engine called:
//   Ref<SoundSource> audioSource{this, "audioSource"};          // a field no scene sets
//   UnlockObject<F>::instance.used_by(*this)->Update_Level();   // a live instance, used here
// Registered fields get both from the registry; a static one is named "<Type>.<field>".

#include <cstdint>
#include <exception>
#include <type_traits>
#include <vector>

namespace fl {

class Object;
class Component;

namespace detail {
// A handle's entry: its target, its generation, and the own active flag an object keeps beside
// its handle, so that a show or hide that changes nothing reads this dense table instead of the
// object. Objects and components have tables of their own, so that the objects a component
// shows and hides sit side by side instead of among their components' entries.
struct HandleSlot {
  void* target;  // null while the slot is free
  std::uint32_t generation;
  bool active_self;
};
struct HandleTable {
  std::vector<HandleSlot> slots;
  std::vector<std::uint32_t> free;
};
// Only touched from the main thread, like everything the engine owns.
inline HandleTable object_handles;
inline HandleTable component_handles;
// Moves on whenever a live reference may have stopped being one or changed its target: a
// handle released, a set reference bound or assigned anew. Code that keeps what it looked up
// through references may trust it while this stands where it stood at the lookup.
inline std::uint64_t structure_version = 0;
// Moves on whenever an object's own active flag changes.
inline std::uint64_t activity_version = 0;
}  // namespace detail

enum class HandleKind : std::uint32_t { object = 0, component = 0x8000'0000 };

class Anchor {
 public:
  Anchor() = default;

  // A slot pointing at `target` until release().
  static Anchor make(HandleKind kind, void* target) {
    detail::HandleTable& table = table_of(kind);
    std::uint32_t index;
    if (table.free.empty()) {
      index = static_cast<std::uint32_t>(table.slots.size());
      table.slots.push_back({target, 0, false});
    } else {
      index = table.free.back();
      table.free.pop_back();
      table.slots[index] = {target, table.slots[index].generation, false};
    }
    return Anchor(index | static_cast<std::uint32_t>(kind), table.slots[index].generation);
  }
  // A released slot's generation moves on, so no anchor made before matches it again.
  void release() {
    detail::HandleTable& t = table();
    const std::uint32_t index = slot();
    t.slots[index].target = nullptr;
    ++t.slots[index].generation;
    t.free.push_back(index);
    ++detail::structure_version;
  }

  bool is_set() const { return index_ != kNone; }
  // The owner's flag beside the handle (see HandleSlot); for a set anchor whose owner lives.
  void set_active_self(bool active) const { entry().active_self = active; }
  // The live entry, or nullptr once the owner is destroyed (or for an empty anchor).
  const detail::HandleSlot* live_slot() const {
    if (index_ == kNone) return nullptr;
    const detail::HandleSlot& s = entry();
    return s.generation == generation_ ? &s : nullptr;
  }
  // The owner, or nullptr once it is destroyed (or for an empty anchor).
  void* target() const {
    const detail::HandleSlot* s = live_slot();
    return s != nullptr ? s->target : nullptr;
  }

 private:
  static constexpr std::uint32_t kNone = 0xFFFF'FFFF;
  static constexpr std::uint32_t kKindBit = 0x8000'0000;
  Anchor(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}

  static detail::HandleTable& table_of(HandleKind kind) {
    return kind == HandleKind::component ? detail::component_handles : detail::object_handles;
  }
  HandleKind kind() const { return static_cast<HandleKind>(index_ & kKindBit); }
  detail::HandleTable& table() const { return table_of(kind()); }
  std::uint32_t slot() const { return index_ & ~kKindBit; }
  detail::HandleSlot& entry() const { return table().slots[slot()]; }

  std::uint32_t index_ = kNone;
  std::uint32_t generation_ = 0;
};

enum class Missing { not_set, destroyed };

class MissingReference : public std::exception {
 public:
  MissingReference(const char* what_is_missing, Missing why, Anchor owner = {})
      : name_(what_is_missing), why_(why), owner_(owner) {}
  const char* name() const { return name_ != nullptr ? name_ : "reference"; }
  Missing why() const { return why_; }
  // The component whose field it is, when known: it may not be the one the engine called.
  Anchor owner() const { return owner_; }
  const char* what() const noexcept override { return "missing reference"; }

 private:
  const char* name_;
  Missing why_;
  Anchor owner_;
};

// The untyped part, which the scene loader binds through.
class RefBase {
 public:
  RefBase() = default;
  // `name` labels the reference in error lines: usually the field's name. It must outlive the reference.
  explicit RefBase(const char* name) : name_(name) {}
  // A field of `owner` (usually `this` in a member initializer).
  RefBase(const Component* owner, const char* name);
  RefBase(const RefBase&) = default;
  // Assignment takes the target only: the label belongs to the field, not the value.
  RefBase& operator=(const RefBase& other) {
    retarget(other.anchor_);
    return *this;
  }
  ~RefBase() = default;

  bool is_set() const { return anchor_.is_set(); }
  bool alive() const { return anchor_.target() != nullptr; }
  void reset() { retarget(Anchor()); }
  const char* name() const { return name_; }
  void set_name(const char* name) { name_ = name; }
  Anchor owner() const { return owner_; }
  // The component the reference is a field of, named when the reference turns out missing.
  void set_owner(Anchor owner) { owner_ = owner; }
  void bind(Anchor anchor) { retarget(anchor); }
  // The target as its owner stored it (Object* or Component*, by the field's kind), or nullptr:
  // for code that reads fields through the registry without knowing their C++ type.
  void* raw_target() const noexcept { return anchor_.target(); }

 protected:
  void* target_or_throw() const {
    void* target = anchor_.target();
    if (target == nullptr) [[unlikely]] throw_missing();
    return target;
  }
  const detail::HandleSlot& slot_or_throw() const {
    const detail::HandleSlot* slot = anchor_.live_slot();
    if (slot == nullptr) [[unlikely]] throw_missing();
    return *slot;
  }

 private:
  // Nothing was found through an empty reference, so only a set one moving on counts.
  void retarget(Anchor anchor) {
    if (anchor_.is_set()) ++detail::structure_version;
    anchor_ = anchor;
  }
  // Out of line, so that following a reference stays a few instructions.
  [[noreturn]] void throw_missing() const;

  Anchor anchor_;
  const char* name_ = nullptr;
  Anchor owner_;
};

template <class T>
class Ref : public RefBase {
 public:
  using element_type = T;
  using RefBase::RefBase;

  T& get() const { return *as_target(target_or_throw()); }
  T* operator->() const { return &get(); }
  T& operator*() const { return get(); }
  // The same as `->set_active(active)`; an object already so is not visited, only the handle
  // table is read. (Defined in object.hpp.)
  void set_active(bool active) const
    requires std::is_same_v<T, Object>;
  // The same reference, used by `user`: a missing target is reported as `user`'s.
  Ref used_by(const Component& user) const;
  // The target, or nullptr when empty or destroyed: for engine code and tests that must not throw.
  T* peek() const {
    void* target = raw_target();
    return target != nullptr ? as_target(target) : nullptr;
  }

 private:
  // Anchors hold the owner as it stored itself: an Object*, or a Component* for components.
  static T* as_target(void* target) {
    if constexpr (std::is_same_v<T, Object>) {
      return static_cast<Object*>(target);
    } else {
      return &static_cast<T&>(*static_cast<Component*>(target));
    }
  }
};

// Out of line for the complete Component; see component.hpp.
Anchor anchor_of(const Component& component);

template <class T>
Ref<T> Ref<T>::used_by(const Component& user) const {
  Ref r(*this);
  r.set_owner(anchor_of(user));
  return r;
}

}  // namespace fl
