#pragma once
// A field that refers to the transform of a scene object. It is held as a
// reference to the object, so a destroyed object leaves it missing, and scene
// files write it as the object's path like any object reference.

#include "platform/engine/object.hpp"
#include "platform/fields/field_codec.hpp"
#include "platform/math/transform.hpp"

namespace fl {

class TransformRef : public Ref<Object> {
 public:
  using Ref<Object>::Ref;

  Transform& get() const { return Ref<Object>::get().transform(); }
  Transform* operator->() const { return &get(); }
  Transform& operator*() const { return get(); }
};

// Read, printed and compared as an object reference.
template <>
struct FieldCodecOf<TransformRef> {
  static const FieldCodec& get() { return codecs::object_ref(); }
};

}  // namespace fl
