#pragma once
// The engine's scene source over a folder holding a build order and its scene files.
// Each load reads its file anew, so a scene edited between loads is loaded as it now is.
// Links are followed only while they stay inside the folder.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/scene_source.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/scene_files/build_order.hpp"

namespace fl {

class SceneFolder final : public SceneSource {
 public:
  // Reads FOLDER/build-order.json and checks that every scene file is there, inside the folder
  // once links are resolved. Throws SceneError.
  explicit SceneFolder(std::filesystem::path folder, const Registry& types = registry());

  int scene_count() const override { return static_cast<int>(order_.scenes.size()); }
  std::string scene_name(int index) const override;
  // Throws SceneError; an index outside the build order is std::out_of_range.
  std::unique_ptr<Scene> build(int index) override;

  std::optional<int> index_of(std::string_view name) const { return order_.index_of(name); }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  // The real file, links resolved, or a SceneError that starts with `label`.
  std::filesystem::path real_path(const std::filesystem::path& relative, const std::string& label) const;

  std::filesystem::path folder_;
  std::filesystem::path root_;  // the folder's real place
  const Registry& types_;
  BuildOrder order_;
};

}  // namespace fl
