#pragma once
// Scene files: a JSON list of objects by path, each with its active flag and its components,
// each component with its field values and (a Button) its bindings; docs/scene-files.md has
// the format. Everything is looked up in the registry under the game's names.
//
// A file with any error is rejected whole: the scene is built apart from the engine and handed
// back only once every object, component, field and binding is in place, and the error names
// the file, the object path and the field.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/scene.hpp"
#include "platform/engine/type_registry.hpp"

namespace fl {

// `file` only labels error messages. Throws SceneError.
std::unique_ptr<Scene> load_scene(std::string_view text, std::string_view file, std::string name, int build_index,
                                  const Registry& types = registry());

// Reads the file and loads it; an unreadable file is a SceneError too.
std::unique_ptr<Scene> load_scene_file(const std::filesystem::path& path, std::string name, int build_index,
                                       const Registry& types = registry());

}  // namespace fl
