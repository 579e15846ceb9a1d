/*
 * Picks the settings file's place from the environment, and makes and removes temporary folders.
 */
#include "console/save_location.hpp"

#include <stdlib.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

namespace fl::console {

namespace fs = std::filesystem;

fs::path default_save_file() {
  fs::path base;
  // A relative XDG_DATA_HOME is to be ignored, as if unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0' && fs::path(xdg).is_absolute()) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    base = fs::path(home) / ".local" / "share";
  } else {
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set: name a save file with --save");
  }
  const fs::path folder = base / "fightlayer";
  std::error_code ec;
  // A folder that already exists is not an error, so later runs pass through here too.
  fs::create_directories(folder, ec);
  if (ec) throw std::runtime_error(folder.string() + ": cannot be made: " + ec.message());
  return folder / "save.db";
}

ScratchFolder::ScratchFolder() {
  std::string pattern = (fs::temp_directory_path() / "fightlayer-XXXXXX").string();
  // mkdtemp overwrites the six X in place, so it needs a writable string, and the path is stored
  // only afterwards.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a temporary folder: " + std::string(std::strerror(errno)));
  }
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  // The error_code form reports failure without throwing from the destructor; whatever cannot be
  // removed stays behind.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

}  // namespace fl::console
