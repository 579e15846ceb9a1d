#pragma once
// Sound clips: named audio assets. They live as long as the process, so a
// clip reference is a plain pointer; an empty one is a missing reference.

#include <string>
#include <string_view>

#include "platform/engine/ref.hpp"

namespace fl {

struct Clip {
  std::string name;
};

// The clip of that name, made on first use; the same object ever after.
const Clip& clip_named(std::string_view name);

class ClipRef {
 public:
  ClipRef() = default;
  explicit ClipRef(const char* name) : name_(name) {}
  // A field of `owner`, named in the log line when it is not set.
  ClipRef(const Component* owner, const char* name);
  ClipRef(const ClipRef&) = default;
  ClipRef& operator=(const ClipRef& other) {
    clip_ = other.clip_;
    return *this;
  }
  ~ClipRef() = default;

  void bind(const Clip& clip) { clip_ = &clip; }
  void reset() { clip_ = nullptr; }
  bool is_set() const { return clip_ != nullptr; }
  const Clip& get() const {
    if (clip_ == nullptr) throw MissingReference(name_, Missing::not_set, owner_);
    return *clip_;
  }
  const char* name() const { return name_; }
  void set_name(const char* name) { name_ = name; }
  void set_owner(Anchor owner) { owner_ = owner; }

 private:
  const Clip* clip_ = nullptr;
  const char* name_ = nullptr;
  Anchor owner_;
};

}  // namespace fl
