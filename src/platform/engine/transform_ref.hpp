#pragma once
// A field that refers to the transform of a scene object. It is held as a
// reference to the object, so a destroyed object leaves it missing, and scene
// files write it as the object's path like any object reference.

#include "platform/engine/object.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/math/transform.hpp"

namespace fl {

class TransformRef : public Ref<Object> {
 public:
  using Ref<Object>::Ref;

  Transform& get() const { return Ref<Object>::get().transform(); }
  Transform* operator->() const { return &get(); }
  Transform& operator*() const { return get(); }
};

template <>
struct FieldKindOf<TransformRef> {
  static constexpr FieldKind kind = FieldKind::object_ref;
};

}  // namespace fl
