#pragma once
// A build order of scenes made in C++ for tests: each index has a name and a
// function that fills a fresh scene. Every build makes the scene anew, as a
// scene file is read again on every load.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/scene.hpp"
#include "platform/engine/scene_source.hpp"

namespace fl::test {

class SceneList final : public SceneSource {
 public:
  using Fill = std::function<void(Scene&)>;

  SceneList& add(std::string name, Fill fill = {}) {
    scenes_.push_back({std::move(name), std::move(fill)});
    return *this;
  }

  int scene_count() const override { return static_cast<int>(scenes_.size()); }
  std::string scene_name(int index) const override { return scenes_.at(static_cast<std::size_t>(index)).first; }
  std::unique_ptr<Scene> build(int index) override {
    const auto& [name, fill] = scenes_.at(static_cast<std::size_t>(index));
    auto scene = std::make_unique<Scene>(name, index);
    if (fill) fill(*scene);
    return scene;
  }

 private:
  std::vector<std::pair<std::string, Fill>> scenes_;
};

}  // namespace fl::test
