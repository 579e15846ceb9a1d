#include "platform/engine/ref.hpp"

namespace fl {

void RefBase::throw_missing() const {
  throw MissingReference(name_, anchor_.is_set() ? Missing::destroyed : Missing::not_set, owner_);
}

}  // namespace fl
