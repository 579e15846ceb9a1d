/*
 * Keeps a scene's objects in two structures that must agree. `objects_` owns them in creation
 * order, and `by_path_` points to the same objects by full path. Adding fills both, removal clears
 * a whole subtree from both, and lookup reads only the map.
 */
#include "platform/engine/scene.hpp"

#include <algorithm>
#include <stdexcept>

namespace fl {

Scene::~Scene() {
  // Children first, so no object outlives its parent.
  while (!objects_.empty()) objects_.pop_back();
}

Object& Scene::add_object(std::string_view name, Object* parent, bool active) {
  if (name.empty() || name.find('/') != std::string_view::npos) {
    throw std::invalid_argument("bad object name \"" + std::string(name) + "\"");
  }
  // With a parent at "Shop/Panel", the name "Buy" gives "Shop/Panel/Buy"; refusing '/' in names
  // keeps such a path unambiguous.
  std::string path = parent != nullptr ? parent->path() + "/" + std::string(name) : std::string(name);
  if (by_path_.contains(path)) throw std::invalid_argument("duplicate path \"" + path + "\"");
  objects_.push_back(std::make_unique<Object>(*this, std::string(name), parent, active));
  Object& added = *objects_.back();
  by_path_.emplace(std::move(path), &added);
  return added;
}

Object* Scene::find(std::string_view path) const {
  auto it = by_path_.find(path);
  return it != by_path_.end() ? it->second : nullptr;
}

namespace {
void gather(Object& object, std::vector<Object*>& out) {
  out.push_back(&object);
  for (Object* child : object.children()) gather(*child, out);
}
}  // namespace

void Scene::remove_object(Object& object) {
  std::vector<Object*> gone;
  gather(object, gone);
  // Only the top object hangs from a parent that stays.
  if (Object* parent = object.parent()) std::erase(parent->children_, &object);
  // Needs these objects still alive, since each key is asked of the object itself.
  for (Object* o : gone) by_path_.erase(o->path());
  // Deepest last in `gone`: destroy from the back so no object outlives its parent.
  for (auto it = gone.rbegin(); it != gone.rend(); ++it) {
    Object* o = *it;
    auto found = std::find_if(objects_.begin(), objects_.end(), [o](const auto& p) { return p.get() == o; });
    if (found != objects_.end()) objects_.erase(found);
  }
}

}  // namespace fl
