#pragma once
// Field values as the console prints and compares them: integers exactly, floats within
// kFloatTolerance, bools as true/false, texts as they stand, pairs as X,Y (or one part,
// FIELD.x), references as the path of what they point at, clips by name, "none" when unset.

#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "platform/fields/field_text.hpp"

namespace fl {
class Component;
class Object;
struct FieldInfo;
struct TypeInfo;
}  // namespace fl

namespace fl::console {

using fl::kFloatTolerance;
using fl::number_text;
using fl::numbers_close;

struct FieldPart {
  const FieldInfo* field;
  char part;  // 0 for the whole value, or one of the codec's parts ('x' or 'y' of a pair)
};

// "FIELD" or "FIELD.x"; throws CommandFailed naming an unknown field.
FieldPart find_field(const TypeInfo& type, std::string_view name);

std::string field_text(Component& component, FieldPart field);
bool field_equals(Component& component, FieldPart field, const std::string& expected);

// "(X, Y, Z)", each to 4 decimals.
std::string vector_text(const glm::vec3& v);
// "position (X, Y, Z), rotation (X, Y, Z)": world position and world rotation as Euler degrees.
std::string transform_text(const Object& object);

}  // namespace fl::console
