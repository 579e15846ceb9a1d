// The codec of every field type, one block each.

#include <fmt/format.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <glm/vec2.hpp>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/engine/clip.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/scene.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/fields/field_codec.hpp"
#include "platform/fields/field_text.hpp"
#include "platform/scene_files/field_values.hpp"
#include "platform/scene_files/json_text.hpp"

namespace fl {

namespace {

// The cast is unchecked: the slot must hold a live M, so a codec may only be paired with a field
// of exactly the type it names here.
template <class M>
M& as(void* slot) {
  return *static_cast<M*>(slot);
}
template <class M>
const M& as(const void* slot) {
  return *static_cast<const M*>(slot);
}

// Callers go on to use the value right after their kind check, with no return of their own, so
// they rely on fail() not coming back.
[[noreturn]] void wrong_kind(SceneRead& in, std::string_view expected, const Json& value) {
  in.at.fail("expected " + std::string(expected) + ", found " + json_kind(value));
}

std::int32_t integer_of(SceneRead& in, const Json& v) {
  if (!v.is_number_integer()) wrong_kind(in, "an integer", v);
  constexpr auto lo = std::numeric_limits<std::int32_t>::min();
  constexpr auto hi = std::numeric_limits<std::int32_t>::max();
  // Json holds an integer as signed or unsigned 64-bit, and each is compared in its own type. Read
  // as signed, 18446744073709551615 would turn into -1 and pass; compared unsigned with
  // 2147483647, it fails.
  const bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi)
                                           : v.get<std::int64_t>() >= lo && v.get<std::int64_t>() <= hi;
  if (!fits) in.at.fail(v.dump() + " is outside the 32-bit integer range");
  return static_cast<std::int32_t>(v.get<std::int64_t>());
}

float float_of(SceneRead& in, const Json& v) {
  if (!v.is_number()) wrong_kind(in, "a number", v);
  const double d = v.get<double>();
  // The test is a negated <= so that NaN fails as well. It must come before the cast, because
  // converting a double beyond the float range, such as 1e39, is undefined.
  if (!(std::fabs(d) <= static_cast<double>(FLT_MAX))) in.at.fail(v.dump() + " is outside the float range");
  return static_cast<float>(d);
}

// A path to an object of the scene, or null for an empty reference.
const Object* object_of(SceneRead& in, const Json& v) {
  // Null comes back for a JSON null only: a path that finds nothing fails below, so callers can
  // take null as "clear the reference".
  if (v.is_null()) return nullptr;
  if (!v.is_string()) wrong_kind(in, "an object path or null", v);
  const auto& path = v.get_ref<const std::string&>();
  const Object* o = in.scene.find(path);
  if (o == nullptr) in.at.fail("no object at \"" + path + "\"");
  return o;
}

std::string float_text(float v) { return number_text(static_cast<double>(v)); }

// Text that is not a finite number equals nothing. The tolerance is needed because the float is
// widened first: a stored 0.1F becomes about 0.1000000015, which still matches "0.1".
bool float_equals(float v, std::string_view text) {
  double want = 0.0;
  return read_number(text, want) && numbers_close(static_cast<double>(v), want);
}

// The raw target may be followed only after both checks have passed. `component` must tell the
// target's real type, since a void pointer cast to the wrong class is undefined; a component
// reference prints the path of the object it sits on.
std::string ref_text(const RefBase& ref, bool component) {
  if (!ref.is_set()) return "none";
  if (!ref.alive()) return "destroyed";
  void* target = ref.raw_target();
  if (component) return static_cast<Component*>(target)->object().path();
  return static_cast<Object*>(target)->path();
}

// The slot is read as a RefBase, which lets one function serve object and component references
// alike; the reference stored there must have that base at its own address.
void label_ref(void* slot, const char* name, Anchor owner) {
  auto& ref = as<RefBase>(slot);
  ref.set_name(name);
  ref.set_owner(owner);
}

template <class M>
void clear_value(void* slot) {
  as<M>(slot) = M{};
}
void clear_ref(void* slot) { as<RefBase>(slot).reset(); }

// Texts, bools, references and clips: equal when the printed text is.
template <std::string (*Text)(const void*, char)>
bool same_text(const void* slot, char part, std::string_view text) {
  // The match is exact, so "true" equals a set bool but "True" does not.
  return Text(slot, part) == text;
}

// Each codec is a struct of its own functions, made into a FieldCodec by make_codec.
template <class C>
FieldCodec make_codec(std::string_view kind, std::string_view parts = "") {
  FieldCodec codec{kind, parts, C::read, C::text, nullptr, C::clear};
  // A codec may leave out equals and label, and these checks find that at compile time. Without
  // equals, texts are compared through the codec's own text function; without label, the member
  // keeps the default that FieldCodec gives it.
  if constexpr (requires { C::equals; }) {
    codec.equals = C::equals;
  } else {
    codec.equals = same_text<C::text>;
  }
  if constexpr (requires { C::label; }) codec.label = C::label;
  return codec;
}

struct IntegerCodec {
  static void read(void* slot, const Json& v, SceneRead& in) { as<std::int32_t>(slot) = integer_of(in, v); }
  static std::string text(const void* slot, char) { return std::to_string(as<std::int32_t>(slot)); }
  static bool equals(const void* slot, char, std::string_view e) {
    std::int64_t v = 0;
    // from_chars takes a leading minus but no plus, so one '+' is dropped: "+5" equals a stored 5.
    if (!e.empty() && e.front() == '+') e.remove_prefix(1);
    auto [end, ec] = std::from_chars(e.data(), e.data() + e.size(), v);
    // The whole text has to be used up: "5x" stops at the x and matches nothing. With 64 bits to
    // parse into, 3000000000 is read in full and simply differs from whatever the slot holds.
    return ec == std::errc() && end == e.data() + e.size() && !e.empty() && v == as<std::int32_t>(slot);
  }
  static constexpr auto clear = clear_value<std::int32_t>;
};

struct FloatCodec {
  static void read(void* slot, const Json& v, SceneRead& in) { as<float>(slot) = float_of(in, v); }
  static std::string text(const void* slot, char) { return float_text(as<float>(slot)); }
  static bool equals(const void* slot, char, std::string_view e) { return float_equals(as<float>(slot), e); }
  static constexpr auto clear = clear_value<float>;
};

struct BoolCodec {
  static void read(void* slot, const Json& v, SceneRead& in) {
    if (!v.is_boolean()) wrong_kind(in, "a bool", v);
    as<bool>(slot) = v.get<bool>();
  }
  static std::string text(const void* slot, char) { return as<bool>(slot) ? "true" : "false"; }
  static constexpr auto clear = clear_value<bool>;
};

struct PairCodec {
  static void read(void* slot, const Json& v, SceneRead& in) {
    if (!v.is_array() || v.size() != 2) wrong_kind(in, "a pair [x, y]", v);
    // Both numbers are converted before the assignment, so a bad second number leaves the old pair
    // whole.
    as<glm::vec2>(slot) = glm::vec2(float_of(in, v[0]), float_of(in, v[1]));
  }
  static std::string text(const void* slot, char part) {
    const glm::vec2 v = as<glm::vec2>(slot);
    // A part of 'x' or 'y' prints that number alone; other values, 0 among them, print both, as in
    // "1.5,-2.5".
    if (part == 'x') return float_text(v.x);
    if (part == 'y') return float_text(v.y);
    return float_text(v.x) + "," + float_text(v.y);
  }
  static bool equals(const void* slot, char part, std::string_view e) {
    const glm::vec2 v = as<glm::vec2>(slot);
    if (part != 0) return float_equals(part == 'x' ? v.x : v.y, e);
    // The text splits at its first comma and each half must be a number by itself. "1.5,2.5,3"
    // fails because "2.5,3" is not one, and "1.5, 2.5" fails because from_chars does not skip the
    // space.
    const std::size_t comma = e.find(',');
    return comma != std::string_view::npos && float_equals(v.x, e.substr(0, comma)) &&
           float_equals(v.y, e.substr(comma + 1));
  }
  static constexpr auto clear = clear_value<glm::vec2>;
};

struct TextCodec {
  static void read(void* slot, const Json& v, SceneRead& in) {
    if (!v.is_string()) wrong_kind(in, "a text", v);
    as<std::string>(slot) = v.get<std::string>();
  }
  static std::string text(const void* slot, char) { return as<std::string>(slot); }
  static constexpr auto clear = clear_value<std::string>;
};

struct ObjectRefCodec {
  static void read(void* slot, const Json& v, SceneRead& in) {
    auto& ref = as<RefBase>(slot);
    // A wrong path has already failed inside object_of, so the else branch is reached for a JSON
    // null alone.
    if (const Object* o = object_of(in, v)) {
      ref.bind(o->anchor());
    } else {
      ref.reset();
    }
  }
  static std::string text(const void* slot, char) { return ref_text(as<RefBase>(slot), false); }
  static constexpr auto clear = clear_ref;
  static constexpr auto label = label_ref;
};

struct ComponentRefCodec {
  static void read(void* slot, const Json& v, SceneRead& in) {
    auto& ref = as<RefBase>(slot);
    const Object* o = object_of(in, v);
    // This comes before the target class is looked up, so an empty reference loads even if that
    // class is not registered.
    if (o == nullptr) {
      ref.reset();
      return;
    }
    const TypeInfo* target = nullptr;
    // No target function, a null result and a logic_error all end as a null target, so the one
    // check below reports them through in.at like other bad values.
    try {
      target = in.field.target != nullptr ? in.field.target() : nullptr;
    } catch (const std::logic_error&) {
      target = nullptr;
    }
    if (target == nullptr) in.at.fail("refers to a class that is not registered");
    // The JSON value names only the object; which of its components is meant follows from the
    // target class of the field.
    const Component* c = o->find_component(*target);
    if (c == nullptr) in.at.fail("no " + target->name + " on \"" + o->path() + "\"");
    ref.bind(c->anchor());
  }
  static std::string text(const void* slot, char) { return ref_text(as<RefBase>(slot), true); }
  static constexpr auto clear = clear_ref;
  static constexpr auto label = label_ref;
};

struct ClipRefCodec {
  static void read(void* slot, const Json& v, SceneRead& in) {
    auto& ref = as<ClipRef>(slot);
    if (v.is_null()) {
      ref.reset();
      return;
    }
    if (!v.is_string()) wrong_kind(in, "a clip name or null", v);
    // Null is the one way to write "no clip"; an empty name is refused, not read as null.
    if (v.get_ref<const std::string&>().empty()) in.at.fail("the clip name is empty");
    // The clip is not bound here: the address of the reference is queued with the name. The slot
    // must therefore stay where it is until the queue has been worked through, and until then it
    // keeps its earlier value.
    in.clips.emplace_back(&ref, v.get<std::string>());
  }
  static std::string text(const void* slot, char) {
    const auto& clip = as<ClipRef>(slot);
    return clip.is_set() ? clip.get().name : "none";
  }
  // The slot is cast to ClipRef itself, not to RefBase, which is why clear_ref and label_ref are
  // not reused in this codec.
  static void clear(void* slot) { as<ClipRef>(slot).reset(); }
  static void label(void* slot, const char* name, Anchor owner) {
    as<ClipRef>(slot).set_name(name);
    as<ClipRef>(slot).set_owner(owner);
  }
};

}  // namespace

namespace codecs {

// The table: one entry per field type.
const FieldCodec& integer() {
  // The codec is built at the first call, so it is ready even for code that runs during static
  // initialisation, and later calls give the same address. The functions below work alike.
  static const FieldCodec codec = make_codec<IntegerCodec>("integer");
  return codec;
}
const FieldCodec& floating() {
  static const FieldCodec codec = make_codec<FloatCodec>("float");
  return codec;
}
const FieldCodec& boolean() {
  static const FieldCodec codec = make_codec<BoolCodec>("bool");
  return codec;
}
const FieldCodec& pair() {
  // Each letter of "xy" is a part that PairCodec's text and equals know; a letter added here needs
  // a branch in both.
  static const FieldCodec codec = make_codec<PairCodec>("pair", "xy");
  return codec;
}
const FieldCodec& text() {
  static const FieldCodec codec = make_codec<TextCodec>("text");
  return codec;
}
const FieldCodec& object_ref() {
  static const FieldCodec codec = make_codec<ObjectRefCodec>("object reference");
  return codec;
}
const FieldCodec& component_ref() {
  static const FieldCodec codec = make_codec<ComponentRefCodec>("component reference");
  return codec;
}
const FieldCodec& clip_ref() {
  static const FieldCodec codec = make_codec<ClipRefCodec>("clip");
  return codec;
}

}  // namespace codecs

}  // namespace fl
