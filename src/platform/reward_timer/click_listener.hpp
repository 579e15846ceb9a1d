#pragma once
// The click listener of the timer package: a weak reference to the component
// that listens and the member to call on it, so a listener whose component is
// gone is skipped instead of followed. Copying one allocates nothing.
//
//   timer.set_click_listener(TimerClickListener::to<&Gift::Clicked>(*this));

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/reward_timer/timer_id.hpp"

namespace fl {

class TimerClickListener {
 public:
  TimerClickListener() = default;

  // `Member` is a `void (T::*)(TimerId, bool)`; it may be private to T when named inside T.
  template <auto Member, class T>
  static TimerClickListener to(T& component) {
    TimerClickListener l;
    l.owner_ = component.template self<Component>("timer click listener");
    l.call_ = [](Component& owner, TimerId id, bool expired) { (static_cast<T&>(owner).*Member)(id, expired); };
    return l;
  }

  bool is_set() const { return call_ != nullptr; }
  const Ref<Component>& owner() const { return owner_; }
  // Calls the member on the owner (nothing when unset); a missing owner raises MissingReference.
  void operator()(TimerId id, bool expired) const {
    if (call_ != nullptr) call_(owner_.get(), id, expired);
  }

 private:
  Ref<Component> owner_;
  void (*call_)(Component&, TimerId, bool) = nullptr;
};

}  // namespace fl
