#pragma once
// Where the engine's scenes come from: the build order and a way to build
// the scene of an index. The scene-file loader is one.

#include <memory>
#include <string>

namespace fl {

class Scene;

class SceneSource {
 public:
  virtual ~SceneSource() = default;
  virtual int scene_count() const = 0;
  virtual std::string scene_name(int index) const = 0;
  // Builds the whole scene or throws (std::exception) with a message that says what is wrong.
  virtual std::unique_ptr<Scene> build(int index) = 0;
};

}  // namespace fl
