#pragma once
// The completion callback of a rewarded video: a weak reference to the component
// that asked and the member to call on it, so a callback whose component is gone
// is dropped instead of followed. Copying one allocates nothing.
//
//   ads.show_rewarded_video(VideoCallback::to<&Reward::VideoCpmplete>(*this));

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace fl {

class VideoCallback {
 public:
  VideoCallback() = default;

  // `Member` is a `void (T::*)(bool)`; it may be private to T when named inside T.
  template <auto Member, class T>
  static VideoCallback to(T& component) {
    VideoCallback c;
    c.owner_ = component.template self<Component>("video callback owner");
    c.call_ = [](Component& owner, bool completed) { (static_cast<T&>(owner).*Member)(completed); };
    return c;
  }

  bool is_set() const { return call_ != nullptr; }
  const Ref<Component>& owner() const { return owner_; }
  // Calls the member on the owner (nothing when unset); a missing owner raises MissingReference.
  void operator()(bool completed) const {
    if (call_ != nullptr) call_(owner_.get(), completed);
  }

 private:
  Ref<Component> owner_;
  void (*call_)(Component&, bool) = nullptr;
};

}  // namespace fl
