/*
 * Prints the object tree as text, depth first, one line per active object and two blanks of indent
 * per level. It starts at the scene's roots, or at a single object when a path is given.
 */
#include "console/screen.hpp"

#include "console/console.hpp"
#include "platform/engine/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/label.hpp"

namespace fl::console {

namespace {

void render(const Object& o, int depth, std::string& out) {
  // Returning here also leaves out everything below an inactive object.
  if (!o.active_in_hierarchy()) return;
  out.append(static_cast<std::size_t>(depth) * 2, ' ');
  out += o.name();
  for (const auto& c : o.components()) {
    if (const auto* label = dynamic_cast<const Label*>(c.get())) {
      out += "  \"" + label->text + "\"";
    } else if (const auto* button = dynamic_cast<const Button*>(c.get())) {
      out += button->effectively_pressable() ? "  [button]" : "  [button, not pressable]";
    }
  }
  out += '\n';
  for (const Object* child : o.children()) render(*child, depth + 1, out);
}

}  // namespace

std::string render_screen(const Scene* scene, std::string_view path) {
  if (scene == nullptr) return "(no scene)\n";
  std::string out;
  if (path.empty()) {
    out += "scene " + scene->name() + " (build index " + std::to_string(scene->build_index()) + ")\n";
    for (const auto& o : scene->objects()) {
      // Only roots start a walk; children are reached through their parents and would otherwise be
      // printed twice.
      if (o->parent() == nullptr) render(*o, 0, out);
    }
    return out;
  }
  const Object* o = scene->find(path);
  if (o == nullptr) throw CommandFailed("no object at \"" + std::string(path) + "\"");
  // render would print nothing for an inactive object, so it is reported in words.
  if (!o->active_in_hierarchy()) return std::string(path) + " is not active\n";
  render(*o, 0, out);
  return out;
}

}  // namespace fl::console
