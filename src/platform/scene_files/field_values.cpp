#include "platform/scene_files/field_values.hpp"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <glm/vec2.hpp>
#include <limits>

#include "platform/scene_files/scene_error.hpp"

namespace fl {

std::string Place::prefix() const {
  std::string p(file);
  p += ": ";
  if (!object.empty()) p += "object \"" + std::string(object) + "\": ";
  if (!component.empty()) p += "component " + std::string(component) + ": ";
  if (!field.empty()) p += field + ": ";
  return p;
}

void Place::fail(std::string_view what) const { throw SceneError(prefix() + std::string(what)); }

namespace {

[[noreturn]] void wrong_kind(const Place& at, std::string_view expected, const Json& value) {
  at.fail("expected " + std::string(expected) + ", found " + json_kind(value));
}

std::int32_t integer_of(const Place& at, const Json& v) {
  if (!v.is_number_integer()) wrong_kind(at, "an integer", v);
  constexpr auto lo = std::numeric_limits<std::int32_t>::min();
  constexpr auto hi = std::numeric_limits<std::int32_t>::max();
  const bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi)
                                           : v.get<std::int64_t>() >= lo && v.get<std::int64_t>() <= hi;
  if (!fits) at.fail(v.dump() + " is outside the 32-bit integer range");
  return static_cast<std::int32_t>(v.get<std::int64_t>());
}

float float_of(const Place& at, const Json& v) {
  if (!v.is_number()) wrong_kind(at, "a number", v);
  const double d = v.get<double>();
  if (!(std::fabs(d) <= static_cast<double>(FLT_MAX))) at.fail(v.dump() + " is outside the float range");
  return static_cast<float>(d);
}

// A path to an object of the scene, or null for an empty reference.
const Object* object_of(const Place& at, const Json& v, const Scene& scene) {
  if (v.is_null()) return nullptr;
  if (!v.is_string()) wrong_kind(at, "an object path or null", v);
  const auto& path = v.get_ref<const std::string&>();
  const Object* o = scene.find(path);
  if (o == nullptr) at.fail("no object at \"" + path + "\"");
  return o;
}

}  // namespace

void set_field(Component& component, const FieldInfo& field, const Json& value, const Scene& scene, const Place& at,
               ClipBindings& clips) {
  if (field.is_static) at.fail("is a static of the class, which scenes do not set");
  void* slot = field.access(component);
  switch (field.kind) {
    case FieldKind::integer:
      *static_cast<std::int32_t*>(slot) = integer_of(at, value);
      return;
    case FieldKind::floating:
      *static_cast<float*>(slot) = float_of(at, value);
      return;
    case FieldKind::boolean:
      if (!value.is_boolean()) wrong_kind(at, "a bool", value);
      *static_cast<bool*>(slot) = value.get<bool>();
      return;
    case FieldKind::pair:
      if (!value.is_array() || value.size() != 2) wrong_kind(at, "a pair [x, y]", value);
      *static_cast<glm::vec2*>(slot) = glm::vec2(float_of(at, value[0]), float_of(at, value[1]));
      return;
    case FieldKind::text:
      if (!value.is_string()) wrong_kind(at, "a text", value);
      *static_cast<std::string*>(slot) = value.get<std::string>();
      return;
    case FieldKind::object_ref: {
      auto* ref = static_cast<RefBase*>(slot);
      if (const Object* o = object_of(at, value, scene)) {
        ref->bind(o->anchor());
      } else {
        ref->reset();
      }
      return;
    }
    case FieldKind::component_ref: {
      auto* ref = static_cast<RefBase*>(slot);
      const Object* o = object_of(at, value, scene);
      if (o == nullptr) {
        ref->reset();
        return;
      }
      const TypeInfo* target = nullptr;
      try {
        target = field.target != nullptr ? field.target() : nullptr;
      } catch (const std::logic_error&) {
        target = nullptr;
      }
      if (target == nullptr) at.fail("refers to a class that is not registered");
      const Component* c = o->find_component(*target);
      if (c == nullptr) at.fail("no " + target->name + " on \"" + o->path() + "\"");
      ref->bind(c->anchor());
      return;
    }
    case FieldKind::clip_ref: {
      auto* ref = static_cast<ClipRef*>(slot);
      if (value.is_null()) {
        ref->reset();
        return;
      }
      if (!value.is_string()) wrong_kind(at, "a clip name or null", value);
      if (value.get_ref<const std::string&>().empty()) at.fail("the clip name is empty");
      clips.emplace_back(ref, value.get<std::string>());
      return;
    }
  }
}

}  // namespace fl
