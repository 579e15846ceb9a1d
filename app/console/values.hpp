#pragma once
// Field values as the console prints and compares them: integers exactly, floats within
// kFloatTolerance, bools as true/false, texts as they stand, pairs as X,Y (or one part,
// FIELD.x), references as the path of what they point at, clips by name, "none" when unset.

#include <string>
#include <string_view>

#include <glm/vec3.hpp>

namespace fl {
class Component;
class Object;
struct FieldInfo;
struct TypeInfo;
}  // namespace fl

namespace fl::console {

inline constexpr double kFloatTolerance = 0.0001;

struct FieldPart {
  const FieldInfo* field;
  char part;  // 0 for the whole value, 'x' or 'y' for one part of a pair
};

// "FIELD" or "FIELD.x"; throws CommandFailed naming an unknown field.
FieldPart find_field(const TypeInfo& type, std::string_view name);

std::string field_text(Component& component, FieldPart field);
bool field_equals(Component& component, FieldPart field, const std::string& expected);

// Shortest text that reads back as the same number.
std::string number_text(double value);
// "(X, Y, Z)", each to 4 decimals.
std::string vector_text(const glm::vec3& v);
// "position (X, Y, Z), rotation (X, Y, Z)": world position and world rotation as Euler degrees.
std::string transform_text(const Object& object);
bool numbers_close(double a, double b);

}  // namespace fl::console
