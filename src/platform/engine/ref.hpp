#pragma once
// Weak references to scene objects and components.
//
// Every object and component owns an Anchor that points back at it and is
// cleared when it is destroyed. A reference shares the anchor, so a reference
// to something destroyed is caught on use instead of followed. Using an empty
// or dead reference throws MissingReference; the engine catches it where it
// called the component and logs it (see Engine::guarded).

#include <exception>
#include <memory>
#include <type_traits>

namespace fl {

class Object;
class Component;

struct Anchor {
  void* target = nullptr;  // Object* or Component*, as the owner stored it; null once destroyed
};

enum class Missing { not_set, destroyed };

class MissingReference : public std::exception {
 public:
  MissingReference(const char* what_is_missing, Missing why) : name_(what_is_missing), why_(why) {}
  const char* name() const { return name_ != nullptr ? name_ : "reference"; }
  Missing why() const { return why_; }
  const char* what() const noexcept override { return "missing reference"; }

 private:
  const char* name_;
  Missing why_;
};

// The untyped part, which the scene loader binds through.
class RefBase {
 public:
  RefBase() = default;
  // `name` labels the reference in error lines: usually the field's name. It must outlive the reference.
  explicit RefBase(const char* name) : name_(name) {}
  RefBase(const RefBase&) = default;
  // Assignment takes the target only: the label belongs to the field, not the value.
  RefBase& operator=(const RefBase& other) {
    anchor_ = other.anchor_;
    return *this;
  }
  ~RefBase() = default;

  bool is_set() const { return anchor_ != nullptr; }
  bool alive() const { return anchor_ != nullptr && anchor_->target != nullptr; }
  void reset() { anchor_.reset(); }
  const char* name() const { return name_; }
  void set_name(const char* name) { name_ = name; }
  void bind(std::shared_ptr<Anchor> anchor) { anchor_ = std::move(anchor); }
  // The target as its owner stored it (Object* or Component*, by the field's kind), or nullptr:
  // for code that reads fields through the registry without knowing their C++ type.
  void* raw_target() const noexcept { return alive() ? anchor_->target : nullptr; }

 protected:
  void* target_or_throw() const {
    if (anchor_ == nullptr) throw MissingReference(name_, Missing::not_set);
    if (anchor_->target == nullptr) throw MissingReference(name_, Missing::destroyed);
    return anchor_->target;
  }

 private:
  std::shared_ptr<Anchor> anchor_;
  const char* name_ = nullptr;
};

template <class T>
class Ref : public RefBase {
 public:
  using element_type = T;
  using RefBase::RefBase;
  using RefBase::operator=;

  T& get() const {
    void* target = target_or_throw();
    if constexpr (std::is_same_v<T, Object>) {
      return *static_cast<Object*>(target);
    } else {
      return static_cast<T&>(*static_cast<Component*>(target));
    }
  }
  T* operator->() const { return &get(); }
  T& operator*() const { return get(); }
  // The target, or nullptr when empty or destroyed: for engine code and tests that must not throw.
  T* peek() const { return alive() ? &get() : nullptr; }
};

}  // namespace fl
