#pragma once
// One field value of a scene file written into a component, by the field's kind.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/clip.hpp"
#include "platform/engine/scene.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/scene_files/json_text.hpp"

namespace fl {

// Where a value sits, for error messages: "FILE: object "PATH": component TYPE: field "NAME": ..."
struct Place {
  std::string_view file;
  std::string_view object;
  std::string_view component;
  std::string field;

  std::string prefix() const;
  [[noreturn]] void fail(std::string_view what) const;
};

// Clips are bound last, once the whole scene is known good, so a rejected scene names no clip.
using ClipBindings = std::vector<std::pair<ClipRef*, std::string>>;

// What a codec reads a scene-file value against.
struct SceneRead {
  const Scene& scene;
  const Place& at;
  ClipBindings& clips;
  const FieldInfo& field;
};

void set_field(Component& component, const FieldInfo& field, const Json& value, const Scene& scene, const Place& at,
               ClipBindings& clips);

}  // namespace fl
