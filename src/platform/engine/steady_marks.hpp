#pragma once
// Marks that let per-frame code skip what it did on an earlier frame while nothing it depends
// on can have changed since. Each compares counters that the handle tables move on; a mark
// that does not hold sends the code down its checked path, which raises a missing reference at
// the same element as ever.

#include <cstdint>
#include <type_traits>

#include "platform/engine/ref.hpp"

namespace fl {

// Holds while no handle was released and no set reference bound or assigned anew since set():
// a component found on an object through a reference then is the one found now, and alive (an
// object's components go only with it, and one added later comes after those found first).
class LookupMark {
 public:
  bool holds() const { return structure_ == detail::structure_version; }
  void set() { structure_ = detail::structure_version; }

 private:
  std::uint64_t structure_ = ~std::uint64_t{0};
};

// The target of a reference, followed once and kept while the lookup mark holds: while nothing
// was destroyed or rebound, the reference leads to the same live target. A missing target is
// raised by the reference itself, each time it is asked for, and nothing is kept.
template <class T>
class KeptTarget {
 public:
  T& get(const Ref<T>& ref) {
    return get([&ref]() -> T& { return ref.get(); });
  }
  // The same for a target found some other way through references: `find` returns it, or
  // raises the missing reference.
  template <class Find>
    requires std::is_invocable_r_v<T&, Find&>
  T& get(Find&& find) {
    if (!mark_.holds()) [[unlikely]] {
      target_ = &find();
      mark_.set();
    }
    return *target_;
  }

 private:
  LookupMark mark_;
  T* target_ = nullptr;
};

// Holds for the same `choice` while no object was shown or hidden, destroyed or rebound since
// a pass over the objects that changed nothing: the shows and hides made for that choice then
// would each change nothing now. A pass that changes something sets no mark, since what its
// changes set going (a component created, another object shown) may undo part of it; the next
// pass, finding everything as asked, does.
class ShownMark {
 public:
  struct Pass {
    std::uint64_t structure;
    std::uint64_t shown;
  };
  // Taken before the pass.
  static Pass begin() { return {detail::structure_version, detail::activity_version}; }

  bool holds(std::int32_t choice) const {
    return choice_ == choice && structure_ == detail::structure_version && shown_ == detail::activity_version;
  }
  // After a pass for `choice` that began at `begun`.
  void passed(std::int32_t choice, Pass begun) {
    if (begun.structure != detail::structure_version || begun.shown != detail::activity_version) return;
    choice_ = choice;
    structure_ = begun.structure;
    shown_ = begun.shown;
  }

 private:
  std::int32_t choice_ = 0;
  std::uint64_t structure_ = ~std::uint64_t{0};
  std::uint64_t shown_ = ~std::uint64_t{0};
};

}  // namespace fl
