#include "platform/engine/clip.hpp"

#include <deque>
#include <functional>

#include "platform/engine/component.hpp"

namespace fl {

ClipRef::ClipRef(const Component* owner, const char* name) : name_(name), owner_(owner->anchor()) {}

const Clip& clip_named(std::string_view name) {
  // A deque keeps every clip where it is as more are added.
  static std::deque<Clip> clips;
  for (const Clip& c : clips) {
    if (c.name == name) return c;
  }
  return clips.emplace_back(Clip{std::string(name)});
}

}  // namespace fl
