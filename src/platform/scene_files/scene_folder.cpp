#include "platform/scene_files/scene_folder.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "platform/scene_files/scene_error.hpp"
#include "platform/scene_files/scene_loader.hpp"

namespace fl {

SceneFolder::SceneFolder(std::filesystem::path folder, const Registry& types)
    : folder_(std::move(folder)), types_(types) {
  const std::filesystem::path file = folder_ / kBuildOrderFile;
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SceneError(file.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  order_ = parse_build_order(text.str(), file.string());
  for (const BuildOrderEntry& e : order_.scenes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(folder_ / e.file, ec)) {
      throw SceneError(file.string() + ": scene \"" + e.name + "\": no file " + (folder_ / e.file).string());
    }
  }
}

std::string SceneFolder::scene_name(int index) const {
  if (index < 0 || index >= scene_count())
    throw std::out_of_range("no scene with build index " + std::to_string(index));
  return order_.scenes[static_cast<std::size_t>(index)].name;
}

std::unique_ptr<Scene> SceneFolder::build(int index) {
  const std::string name = scene_name(index);
  return load_scene_file(folder_ / order_.scenes[static_cast<std::size_t>(index)].file, name, index, types_);
}

}  // namespace fl
