#pragma once
// A scene: its objects in the order they were added, looked up by path.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/object.hpp"
#include "platform/text/string_hash.hpp"

namespace fl {

class Engine;

class Scene {
 public:
  Scene(std::string name, int build_index) : name_(std::move(name)), build_index_(build_index) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int build_index() const { return build_index_; }

  // A new object under `parent` (nullptr: the root). Names must not contain '/', and a path
  // may be taken once: both throw std::invalid_argument.
  Object& add_object(std::string_view name, Object* parent, bool active);
  Object* find(std::string_view path) const;
  // Takes the object and everything under it out of the scene and destroys them, children first.
  // The engine's `destroy_object` calls it once it has let go of their components.
  void remove_object(Object& object);
  const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }

  Engine* engine() const { return engine_; }

 private:
  friend class Engine;
  std::string name_;
  int build_index_;
  std::vector<std::unique_ptr<Object>> objects_;
  std::unordered_map<std::string, Object*, StringHash, std::equal_to<>> by_path_;
  Engine* engine_ = nullptr;  // set when the engine takes the scene
};

}  // namespace fl
