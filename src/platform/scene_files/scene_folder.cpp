/*
 * Checks at construction that a folder's build order and each scene file it lists resolve to
 * regular files under that folder, and later turns a build index into a scene. The constructor
 * finds the folder's real place first, because the path checks after it compare against that.
 * build resolves and reads its file again, then leaves parsing and assembly to load_scene.
 */
#include "platform/scene_files/scene_folder.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "platform/scene_files/scene_error.hpp"
#include "platform/scene_files/scene_loader.hpp"

namespace fl {

namespace {

namespace fs = std::filesystem;

// Both paths canonical: `file` is `root` followed by at least one more name.
bool lies_inside(const fs::path& root, const fs::path& file) {
  // Compares whole names, not characters: against root /a/b, the file /a/bc/x fails at b versus
  // bc, though its text starts with the root's. /a/b itself is refused, as nothing is left after
  // the root.
  auto f = file.begin();
  for (const fs::path& part : root) {
    if (f == file.end() || *f != part) return false;
    ++f;
  }
  return f != file.end();
}

std::string read_text(const fs::path& real, const std::string& label) {
  std::ifstream in(real, std::ios::binary);
  if (!in) throw SceneError(label + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw SceneError(label + ": cannot be read");
  return text.str();
}

}  // namespace

SceneFolder::SceneFolder(std::filesystem::path folder, const Registry& types)
    : folder_(std::move(folder)), types_(types) {
  const fs::path file = folder_ / kBuildOrderFile;
  std::error_code ec;
  root_ = fs::canonical(folder_, ec);
  if (ec) throw SceneError(folder_.string() + ": no folder of scenes");
  order_ = parse_build_order(read_text(real_path(kBuildOrderFile, folder_.string()), file.string()), file.string());
  // The returned path is dropped; the call is made so that a file that is absent or outside the
  // folder throws now.
  for (const BuildOrderEntry& e : order_.scenes) real_path(e.file, file.string() + ": scene \"" + e.name + "\"");
}

// Links are resolved, and must end inside the folder: a link in it does not lend it another
// folder's files. Each load resolves again, as each load reads its file anew.
std::filesystem::path SceneFolder::real_path(const std::filesystem::path& relative, const std::string& label) const {
  const fs::path written = folder_ / relative;
  std::error_code ec;
  const fs::path real = fs::canonical(written, ec);
  if (ec || !fs::is_regular_file(real, ec)) throw SceneError(label + ": no file " + written.string());
  if (!lies_inside(root_, real)) {
    throw SceneError(label + ": " + written.string() + " leads outside the folder " + folder_.string() + " (to " +
                     real.string() + ")");
  }
  return real;
}

std::string SceneFolder::scene_name(int index) const {
  if (index < 0 || index >= scene_count())
    throw std::out_of_range("no scene with build index " + std::to_string(index));
  return order_.scenes[static_cast<std::size_t>(index)].name;
}

std::unique_ptr<Scene> SceneFolder::build(int index) {
  // scene_name throws for an index out of range, so it has to run before the index is used on the
  // list below.
  const std::string name = scene_name(index);
  const fs::path& relative = order_.scenes[static_cast<std::size_t>(index)].file;
  const std::string label = (folder_ / relative).string();
  const std::string text = read_text(real_path(relative, label), label);
  return load_scene(text, label, name, index, types_);
}

}  // namespace fl
