#pragma once
// Where the stored settings live when no --save names them.

#include <filesystem>

namespace fl::console {

// $XDG_DATA_HOME/fightlayer/save.db, else ~/.local/share/fightlayer/save.db; the folder is
// made if it is missing. Throws std::runtime_error when there is no home to put it in.
std::filesystem::path default_save_file();

// A fresh private folder under the temporary folder, removed with everything in it at the end.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace fl::console
