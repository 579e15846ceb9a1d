#pragma once
// A call to a member of a component that may be gone by the time it is made: a weak reference
// to the component and a plain function that calls the member. Packages keep these for what they
// report later (a rewarded video's end, a timer's click, a web request's completion); a call
// whose component is gone is dropped. Copying one allocates nothing.
//
//   WeakCall<void(bool)> done = WeakCall<void(bool)>::to<&Reward::VideoCpmplete>(*this);
//   done(true);   // through the engine's door; nothing when the component is gone

#include <optional>
#include <type_traits>
#include <utility>

#include "platform/engine/component.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/ref.hpp"

namespace fl {

template <class Signature>
class WeakCall;

template <class R, class... Args>
class WeakCall<R(Args...)> {
 public:
  // With a value: empty when the call was dropped or ended with an error.
  using Result = std::conditional_t<std::is_void_v<R>, bool, std::optional<R>>;

  WeakCall() = default;

  // `Member` is a member function of T taking Args; it may be private to T when named inside T.
  template <auto Member, class T>
  static WeakCall to(T& component) {
    static_assert(std::is_base_of_v<Component, T>, "a weak call is made to a component");
    static_assert(std::is_invocable_r_v<R, decltype(Member), T&, Args...>, "the member does not fit the signature");
    WeakCall c;
    c.owner_ = component.anchor();
    c.call_ = [](Component& owner, Args... args) -> R {
      return (static_cast<T&>(owner).*Member)(std::forward<Args>(args)...);
    };
    return c;
  }

  bool is_set() const { return call_ != nullptr; }
  // The component called, or nullptr when unset or gone.
  Component* owner() const { return call_ != nullptr ? static_cast<Component*>(owner_.target()) : nullptr; }

  // Calls the member through the engine's door (pending starts first, errors logged at the
  // component's boundary). Dropped when unset or the component is gone: false, or no value.
  Result operator()(Args... args) const {
    Component* owner = this->owner();
    if constexpr (std::is_void_v<R>) {
      if (owner == nullptr) return false;
      return owner->engine().enter(*owner, [&] { call_(*owner, std::forward<Args>(args)...); });
    } else {
      Result out;
      if (owner == nullptr) return out;
      owner->engine().enter(*owner, [&] { out.emplace(call_(*owner, std::forward<Args>(args)...)); });
      return out;
    }
  }

 private:
  Anchor owner_;
  R (*call_)(Component&, Args...) = nullptr;
};

}  // namespace fl
