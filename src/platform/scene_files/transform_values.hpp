#pragma once
// The transform of an object in a scene file: "position", "rotation" (Euler
// degrees in the engine's one convention) and "scale", each [x, y, z] and each
// under the object's parent. Left out, they are (0, 0, 0), no turn and (1, 1, 1).

#include <array>
#include <string_view>

#include "platform/engine/object.hpp"
#include "platform/scene_files/field_values.hpp"
#include "platform/scene_files/json_text.hpp"

namespace fl {

inline constexpr std::array<std::string_view, 3> kTransformKeys{"position", "rotation", "scale"};

// Sets the object's local transform from the keys of its entry that are there.
void set_transform(Object& object, const Json& entry, const Place& at);

}  // namespace fl
