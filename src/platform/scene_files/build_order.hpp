#pragma once
// The build order: which scene file has which build index, and its name.
//
//   {"scenes": [{"index": 0, "name": "Boot", "file": "boot.json"}]}
//
// Indices run from 0 without gaps; names are unique and not whole numbers (those read as
// indices); names and files hold no NUL; files are relative to the folder of the build order
// and may not leave it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fl {

inline constexpr const char* kBuildOrderFile = "build-order.json";

struct BuildOrderEntry {
  std::string name;
  std::filesystem::path file;  // relative to the folder
};

struct BuildOrder {
  std::vector<BuildOrderEntry> scenes;  // by build index

  std::optional<int> index_of(std::string_view name) const;
};

// `file` labels error messages. Throws SceneError.
BuildOrder parse_build_order(std::string_view text, std::string_view file);

}  // namespace fl
