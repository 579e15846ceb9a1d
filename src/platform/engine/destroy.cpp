// Destroying objects while the scene runs. The engine walks its call lists by
// index, so an object is never taken out from under a walk: asked for during
// one, it waits until the engine has stopped calling components.

#include <algorithm>
#include <vector>

#include "platform/engine/engine.hpp"

namespace fl {

namespace {
void gather(Object& object, std::vector<Object*>& out) {
  out.push_back(&object);
  for (Object* child : object.children()) gather(*child, out);
}
}  // namespace

void Engine::destroy_object(Object& object) {
  // A component's own call (a create run by showing an object from outside, say) may sit inside
  // a walk over an object's children: that waits too, until the next step of the engine ends.
  if (dispatching_ > 0 || calling_ > 0) {
    doomed_.push_back(object.ref());
    return;
  }
  destroy_now(object);
}

void Engine::destroy_doomed() {
  // By index: destroying may not add to the list, but stay safe if it does.
  for (std::size_t i = 0; i < doomed_.size(); ++i) {
    if (Object* o = doomed_[i].peek()) destroy_now(*o);  // a child of one destroyed before is gone already
  }
  doomed_.clear();
}

void Engine::destroy_now(Object& object) {
  std::vector<Object*> gone;
  gather(object, gone);
  for (Object* o : gone) {
    for (const auto& c : o->components()) {
      Component* p = c.get();
      stop_routines_of(*p);
      std::erase(pending_starts_, p);
      std::erase(focus_calls_, p);
    }
  }
  drop_calls_of(gone, frame_calls_, &Component::frame_call_);
  drop_calls_of(gone, fixed_calls_, &Component::fixed_call_);
  object.scene().remove_object(object);
}

void Engine::drop_calls_of(const std::vector<Object*>& gone, std::vector<Call>& calls,
                           std::uint32_t Component::*entry) {
  for (Object* o : gone) {
    for (const auto& c : o->components()) {
      if ((*c).*entry < calls.size()) calls[(*c).*entry].component = nullptr;
    }
  }
  std::erase_if(calls, [](const Call& c) { return c.component == nullptr; });
  // The calls after the first one dropped have moved: each component learns its entry anew.
  for (std::size_t i = 0; i < calls.size(); ++i) calls[i].component->*entry = static_cast<std::uint32_t>(i);
}

}  // namespace fl
