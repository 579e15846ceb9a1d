#pragma once
// Marks that let per-frame code skip what it did on an earlier frame while nothing it depends
// on can have changed since. Both are two or three counters compared with the engine's; a mark
// that does not hold sends the code down its checked path, which raises a missing reference at
// the same element as ever.

#include <cstdint>

#include "platform/engine/object.hpp"
#include "platform/engine/ref.hpp"

namespace fl {

// Holds while no handle was released, no reference bound or assigned and no component added
// anywhere since set(): whatever was found through references then is found the same now, and
// is alive.
class LookupMark {
 public:
  bool holds() const {
    return structure_ == detail::structure_version && added_ == Object::components_added();
  }
  void set() {
    structure_ = detail::structure_version;
    added_ = Object::components_added();
  }

 private:
  std::uint64_t structure_ = ~std::uint64_t{0};
  std::uint64_t added_ = ~std::uint64_t{0};
};

// Holds for the same `choice` while, besides, no object was shown or hidden since set(): the
// shows and hides made for that choice then would each change nothing now.
class ShownMark {
 public:
  bool holds(std::int32_t choice) const {
    return choice_ == choice && structure_ == detail::structure_version && shown_ == detail::activity_version;
  }
  void set(std::int32_t choice) {
    choice_ = choice;
    structure_ = detail::structure_version;
    shown_ = detail::activity_version;
  }

 private:
  std::int32_t choice_ = 0;
  std::uint64_t structure_ = ~std::uint64_t{0};
  std::uint64_t shown_ = ~std::uint64_t{0};
};

}  // namespace fl
