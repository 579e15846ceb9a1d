#pragma once
// How a field of each C++ type is read from a scene file, written as text, and
// compared with text. One codec per field type; the registry finds it from the
// member's type (field_codec<M>()), and the scene loader, the console and the
// tests only ever go through it. A new kind of field is one codec in
// field_codecs.cpp and one specialisation of FieldCodecOf below.

#include <cstdint>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>
#include <type_traits>

#include "platform/engine/ref.hpp"

namespace fl {

class ClipRef;
class Object;
struct SceneRead;  // what a scene-file value is read against: see scene_files/field_values.hpp

struct FieldCodec {
  // The kind's name: "integer", "float", "pair", "object reference", ...
  std::string_view kind;
  // Parts a value can be read by one at a time in the console ("FIELD.x"); empty if none.
  std::string_view parts;
  // Writes a scene-file value into the field, or fails through `in` naming what was expected.
  void (*read)(void* slot, const nlohmann::ordered_json& value, SceneRead& in);
  // The value as the console prints it; `part` is 0 or one of `parts`.
  std::string (*text)(const void* slot, char part);
  // Whether console text names the value (numbers read from the text, floats within a tolerance).
  bool (*equals)(const void* slot, char part, std::string_view text);
  // Puts back the value a newly made field holds (a static between tests, for one).
  void (*clear)(void* slot);
  // For references: takes the field's name and the component that owns it, for messages.
  void (*label)(void* slot, const char* name, Anchor owner) = nullptr;
};

namespace codecs {
const FieldCodec& integer();
const FieldCodec& floating();
const FieldCodec& boolean();
const FieldCodec& pair();
const FieldCodec& text();
const FieldCodec& object_ref();
const FieldCodec& component_ref();
const FieldCodec& clip_ref();
}  // namespace codecs

// The codec of each field type the registry accepts.
template <class M>
struct FieldCodecOf;
template <>
struct FieldCodecOf<std::int32_t> {
  static const FieldCodec& get() { return codecs::integer(); }
};
template <>
struct FieldCodecOf<float> {
  static const FieldCodec& get() { return codecs::floating(); }
};
template <>
struct FieldCodecOf<bool> {
  static const FieldCodec& get() { return codecs::boolean(); }
};
template <>
struct FieldCodecOf<glm::vec2> {
  static const FieldCodec& get() { return codecs::pair(); }
};
template <>
struct FieldCodecOf<std::string> {
  static const FieldCodec& get() { return codecs::text(); }
};
template <>
struct FieldCodecOf<ClipRef> {
  static const FieldCodec& get() { return codecs::clip_ref(); }
};
template <class T>
struct FieldCodecOf<Ref<T>> {
  static const FieldCodec& get() {
    if constexpr (std::is_same_v<T, Object>) {
      return codecs::object_ref();
    } else {
      return codecs::component_ref();
    }
  }
};

template <class M>
const FieldCodec& field_codec() {
  return FieldCodecOf<M>::get();
}

}  // namespace fl
