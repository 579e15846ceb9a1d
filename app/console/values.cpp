#include "console/values.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <glm/vec2.hpp>

#include "console/console.hpp"
#include "platform/engine/clip.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/math/rotation.hpp"

namespace fl::console {

namespace {

bool read_number(std::string_view text, double& value) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty() && std::isfinite(value);
}

std::string ref_text(const RefBase& ref, bool component) {
  if (!ref.is_set()) return "none";
  if (!ref.alive()) return "destroyed";
  void* target = ref.raw_target();
  if (component) return static_cast<Component*>(target)->object().path();
  return static_cast<Object*>(target)->path();
}

std::string names_of(const TypeInfo& type) {
  std::string out;
  for (const FieldInfo& f : type.fields) out += (out.empty() ? "" : ", ") + f.name;
  return out.empty() ? "no fields" : out;
}

}  // namespace

std::string number_text(double value) { return fmt::format("{}", value); }

namespace {
// To 4 decimals, so that float noise (2.0000002, -1e-08) does not show; -0 shows as 0.
double shown(float v) {
  const double r = std::round(static_cast<double>(v) * 1e4) / 1e4;
  return r == 0.0 ? 0.0 : r;
}
}  // namespace

std::string vector_text(const glm::vec3& v) { return fmt::format("({}, {}, {})", shown(v.x), shown(v.y), shown(v.z)); }

std::string transform_text(const Object& object) {
  const Transform& t = object.transform();
  return "position " + vector_text(t.position()) + ", rotation " + vector_text(euler_angles(t.rotation()));
}

bool numbers_close(double a, double b) { return std::fabs(a - b) <= kFloatTolerance; }

FieldPart find_field(const TypeInfo& type, std::string_view name) {
  if (const FieldInfo* f = type.find_field(name)) return {f, 0};
  const std::size_t dot = name.rfind('.');
  if (dot != std::string_view::npos) {
    const std::string_view part = name.substr(dot + 1);
    if (const FieldInfo* f = type.find_field(name.substr(0, dot)); f != nullptr && (part == "x" || part == "y")) {
      if (f->kind != FieldKind::pair) throw CommandFailed(f->name + " of " + type.name + " is not a pair");
      return {f, part.front()};
    }
  }
  throw CommandFailed("no field \"" + std::string(name) + "\" on " + type.name + " (it has: " + names_of(type) + ")");
}

std::string field_text(Component& component, FieldPart fp) {
  void* slot = fp.field->access(component);
  switch (fp.field->kind) {
    case FieldKind::integer:
      return std::to_string(*static_cast<std::int32_t*>(slot));
    case FieldKind::floating:
      return number_text(static_cast<double>(*static_cast<float*>(slot)));
    case FieldKind::boolean:
      return *static_cast<bool*>(slot) ? "true" : "false";
    case FieldKind::pair: {
      const glm::vec2 v = *static_cast<glm::vec2*>(slot);
      if (fp.part == 'x') return number_text(static_cast<double>(v.x));
      if (fp.part == 'y') return number_text(static_cast<double>(v.y));
      return number_text(static_cast<double>(v.x)) + "," + number_text(static_cast<double>(v.y));
    }
    case FieldKind::text:
      return *static_cast<std::string*>(slot);
    case FieldKind::object_ref:
      return ref_text(*static_cast<RefBase*>(slot), false);
    case FieldKind::component_ref:
      return ref_text(*static_cast<RefBase*>(slot), true);
    case FieldKind::clip_ref: {
      const auto* clip = static_cast<ClipRef*>(slot);
      return clip->is_set() ? clip->get().name : "none";
    }
  }
  return {};
}

bool field_equals(Component& component, FieldPart fp, const std::string& expected) {
  void* slot = fp.field->access(component);
  double want = 0.0;
  switch (fp.field->kind) {
    case FieldKind::integer: {
      std::int64_t v = 0;
      std::string_view e(expected);
      if (!e.empty() && e.front() == '+') e.remove_prefix(1);
      auto [end, ec] = std::from_chars(e.data(), e.data() + e.size(), v);
      return ec == std::errc() && end == e.data() + e.size() && !e.empty() && v == *static_cast<std::int32_t*>(slot);
    }
    case FieldKind::floating:
      return read_number(expected, want) && numbers_close(static_cast<double>(*static_cast<float*>(slot)), want);
    case FieldKind::pair: {
      const glm::vec2 v = *static_cast<glm::vec2*>(slot);
      if (fp.part != 0) {
        return read_number(expected, want) && numbers_close(static_cast<double>(fp.part == 'x' ? v.x : v.y), want);
      }
      const std::size_t comma = expected.find(',');
      double x = 0.0;
      double y = 0.0;
      return comma != std::string::npos && read_number(std::string_view(expected).substr(0, comma), x) &&
             read_number(std::string_view(expected).substr(comma + 1), y) &&
             numbers_close(static_cast<double>(v.x), x) && numbers_close(static_cast<double>(v.y), y);
    }
    case FieldKind::boolean:
    case FieldKind::text:
    case FieldKind::object_ref:
    case FieldKind::component_ref:
    case FieldKind::clip_ref:
      return field_text(component, fp) == expected;
  }
  return false;
}

}  // namespace fl::console
