/*
 * Compares the engine's present state with what was last reported and writes the difference as
 * text. changes drives it: a replaced scene is printed whole, otherwise objects compares object by
 * object, and then the stored values, sounds and log lines that came since are added. look reduces
 * an object to the few facts compared. These are kept in seen_ by object index, so the comparison
 * holds only while a scene's objects keep their order.
 */
#include "console/changes.hpp"

#include "console/screen.hpp"
#include "console/written_keys.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/label.hpp"

namespace fl::console {

ChangeTracker::Seen ChangeTracker::look(const Object& o) {
  Seen s;
  s.active = o.active_in_hierarchy();
  for (const auto& c : o.components()) {
    // The first Label and the first Button of an object stand for it; further ones are passed
    // over.
    if (const auto* label = dynamic_cast<const Label*>(c.get())) {
      if (!s.has_label) s.label = label->text;
      s.has_label = true;
    } else if (const auto* button = dynamic_cast<const Button*>(c.get())) {
      if (s.button < 0) s.button = button->effectively_pressable() ? 1 : 0;
    }
  }
  return s;
}

bool ChangeTracker::same_scene(const Scene* scene) const {
  if (scene != scene_) return false;
  // A new scene may be allocated at the old one's address, so an equal pointer is not enough: the
  // anchor of the old first object must still have its target. A scene taken while empty has no
  // anchor and is judged by the pointer alone.
  return !first_object_.is_set() || first_object_.target() != nullptr;
}

void ChangeTracker::take_screen(Engine& engine) {
  scene_ = engine.scene();
  first_object_ = {};
  seen_.clear();
  if (scene_ == nullptr) return;
  if (!scene_->objects().empty()) first_object_ = scene_->objects().front()->anchor();
  for (const auto& o : scene_->objects()) seen_.push_back(look(*o));
}

void ChangeTracker::objects(const Scene& scene, std::string& out) {
  const auto& list = scene.objects();
  std::vector<Seen> now;
  now.reserve(list.size());
  for (const auto& o : list) now.push_back(look(*o));
  // Index of each object, for its parent's change.
  auto index_of = [&list](const Object* o) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i].get() == o) return i;
    }
    return list.size();
  };
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Object& o = *list[i];
    // An object added since the last report has no entry and is compared with an empty Seen, so it
    // is reported as shown if active and not at all if inactive.
    const Seen before = i < seen_.size() ? seen_[i] : Seen{};
    const Seen& after = now[i];
    if (before.active != after.active) {
      // Below a parent that changed the same way, the parent's line says it.
      const std::size_t p = o.parent() != nullptr ? index_of(o.parent()) : list.size();
      // When Popup and its child Title both become active, p is Popup's index during Title's turn
      // and its flag has changed too, so only Popup gets a "shown" line.
      const bool parent_too = p < list.size() && (p < seen_.size() ? seen_[p].active : false) != now[p].active;
      if (!parent_too) out += (after.active ? "shown " : "hidden ") + o.path() + "\n";
      continue;
    }
    if (!after.active) continue;
    if (after.has_label && after.label != before.label) out += "label " + o.path() + " \"" + after.label + "\"\n";
    if (after.button >= 0 && after.button != before.button) {
      out += (after.button == 1 ? "pressable " : "not pressable ") + o.path() + "\n";
    }
  }
  seen_ = std::move(now);
}

void ChangeTracker::stored(Engine& engine, std::string& out) {
  if (writes_ == nullptr) return;
  std::vector<std::string> keys = writes_->take();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    bool again = false;  // reported once, at its last write
    // Keys written in the order A, B, A give the line for B and then the one for A.
    for (std::size_t j = i + 1; j < keys.size() && !again; ++j) again = keys[j] == keys[i];
    if (again) continue;
    const auto value = engine.settings().find(keys[i]);
    if (!value) continue;
    if (const auto* n = std::get_if<std::int32_t>(&*value)) {
      out += "stored " + keys[i] + " = " + std::to_string(*n) + "\n";
    } else {
      out += "stored " + keys[i] + " = \"" + std::get<std::string>(*value) + "\"\n";
    }
  }
}

std::string ChangeTracker::changes(Engine& engine) {
  std::string out;
  const Scene* scene = engine.scene();
  if (!same_scene(scene)) {
    out += render_screen(scene, {});
    // Takes the new scene as seen; without this the next call would print it whole again.
    take_screen(engine);
  } else if (scene != nullptr) {
    objects(*scene, out);
  }
  stored(engine, out);
  const auto& plays = engine.audio().plays();
  for (; plays_ < plays.size(); ++plays_) out += "played " + plays[plays_].clip + " on " + plays[plays_].source + "\n";
  const auto& lines = engine.log().lines();
  for (; log_lines_ < lines.size(); ++log_lines_) out += "log: " + lines[log_lines_] + "\n";
  return out;
}

}  // namespace fl::console
