/*
 * Resolves field names and turns field values and transforms into text. find_field yields a
 * FieldPart, which field_text and field_equals pass to the field's codec, so the formatting and
 * comparing rules live there.
 */
#include "console/values.hpp"

#include <fmt/format.h>

#include <cmath>

#include "console/console.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/math/rotation.hpp"

namespace fl::console {

namespace {

std::string names_of(const TypeInfo& type) {
  std::string out;
  for (const FieldInfo& f : type.fields) out += (out.empty() ? "" : ", ") + f.name;
  return out.empty() ? "no fields" : out;
}

// To 4 decimals, so that float noise (2.0000002, -1e-08) does not show; -0 shows as 0.
double shown(float v) {
  // 1.23456 becomes 12345.6, rounds to 12346 and shows as 1.2346. A tiny negative rounds to -0,
  // which equals 0.0 and is replaced by it below.
  const double r = std::round(static_cast<double>(v) * 1e4) / 1e4;
  return r == 0.0 ? 0.0 : r;
}
}  // namespace

std::string vector_text(const glm::vec3& v) { return fmt::format("({}, {}, {})", shown(v.x), shown(v.y), shown(v.z)); }

std::string transform_text(const Object& object) {
  const Transform& t = object.transform();
  return "position " + vector_text(t.position()) + ", rotation " + vector_text(euler_angles(t.rotation()));
}

FieldPart find_field(const TypeInfo& type, std::string_view name) {
  // The full name is tried first, so a field whose own name holds a dot wins over a part.
  if (const FieldInfo* f = type.find_field(name)) return {f, 0};
  // Splitting at the last dot makes "a.b.x" part x of field "a.b".
  const std::size_t dot = name.rfind('.');
  if (dot != std::string_view::npos) {
    const std::string_view part = name.substr(dot + 1);
    const FieldInfo* f = type.find_field(name.substr(0, dot));
    // The part must be a single letter that the codec lists.
    if (f != nullptr && part.size() == 1 && f->codec->parts.find(part.front()) != std::string_view::npos) {
      return {f, part.front()};
    }
    // Asking for x or y of a field without parts gets its own message; other failures fall through
    // to the list of known fields.
    if (f != nullptr && (part == "x" || part == "y") && f->codec->parts.empty()) {
      throw CommandFailed(f->name + " of " + type.name + " is not a pair");
    }
  }
  throw CommandFailed("no field \"" + std::string(name) + "\" on " + type.name + " (it has: " + names_of(type) + ")");
}

std::string field_text(Component& component, FieldPart fp) {
  return fp.field->codec->text(fp.field->access(component), fp.part);
}

bool field_equals(Component& component, FieldPart fp, const std::string& expected) {
  return fp.field->codec->equals(fp.field->access(component), fp.part, expected);
}

}  // namespace fl::console
