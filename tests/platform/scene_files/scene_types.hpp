/*
 * Gives the scene-file tests a set of component types and a way to compare scenes as text.
 * register_scene_types puts the engine's own components, Gauge and the two families into the
 * shared registry, and must run before a scene that names them is loaded. The loader then reaches
 * members through the registered names and accessors, and dump reads them back through the same
 * field list. Each Gauge also notes its on_create call in the creations list.
 */
#pragma once
// Components for the scene-file tests: one with a field of every kind, two families shaped like
// the game's (one member per fighter; one per fighter and level, with per-member statics and
// fields named with the tag), and a scene dump that two loaded scenes are compared by.

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/sound_source.hpp"
#include "platform/engine/engine_components.hpp"
#include "platform/engine/scene.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/label.hpp"
#include "shared/fighter.hpp"

namespace fl::scene_test {

// An inline function with a static inside gives all test files the same list. It grows until a
// test clears it.
inline std::vector<std::string>& creations() {
  static std::vector<std::string> list;
  return list;
}

class Gauge : public Component {
 public:
  std::int32_t count = 0;
  float speed = 0.0f;
  bool enabled = false;
  glm::vec2 offset{0.0f, 0.0f};
  std::string title;
  Ref<Object> target;
  Ref<Label> label;
  Ref<Button> button;
  Ref<SoundSource> speaker;
  ClipRef sound;
  // Registered as a static, so a scene file that tries to set it is refused.
  static inline std::int32_t Total = 0;

  void on_create() { creations().push_back(object().path()); }
  void Add() { ++count; }
  void Reset() { count = 0; }
  void Ring() { speaker->play_once(sound); }
};

constexpr int steps(Level n) { return n * 5; }  // 5, 10, 15 price steps

template <Fighter F>
class Panel : public Component {
 public:
  Ref<Object> Max_Level;
  void Update_Level() {}
};

// Each pair of fighter and level is a class of its own, with its own TotalCash and an array sized
// for its level: 5, 10 or 15.
template <Fighter F, Level N>
class Tally : public Component {
 public:
  static inline std::int32_t TotalCash = 0;
  std::int32_t cashValue = 0;                                           // registered as cashValue_<F>Lv<N>
  std::array<Ref<Object>, static_cast<std::size_t>(steps(N))> buttons;  // Button_Level<N>_<k>
};

template <Fighter F, Level N>
void register_tally(Registry& r) {
  using T = Tally<F, N>;
  const std::string f(tag(F));
  const std::string n = std::to_string(N);
  auto type = r.add<T>("Tally_" + f + "_Level" + n);
  type.template field_at<std::int32_t>("cashValue_" + f + "Lv" + n, [](T& t) -> std::int32_t& { return t.cashValue; });
  type.static_field("TotalCash", &T::TotalCash);
  for (int k = 1; k <= steps(N); ++k) {
    // The lambda captures k by value because it is called long after the loop has ended. Button 1
    // maps to slot 0, and button 15 of level 3 to slot 14.
    type.template field_at<Ref<Object>>("Button_Level" + n + "_" + std::to_string(k), [k](T& t) -> Ref<Object>& {
      return t.buttons[static_cast<std::size_t>(k - 1)];
    });
  }
}

template <Fighter F>
void register_fighter(Registry& r) {
  r.add<Panel<F>>("Panel_" + std::string(tag(F)))
      .field("Max_Level", &Panel<F>::Max_Level)
      .operation("Update_Level", &Panel<F>::Update_Level);
  register_tally<F, 1>(r);
  register_tally<F, 2>(r);
  register_tally<F, 3>(r);
}

inline void register_scene_types() {
  Registry& r = registry();
  register_engine_components(r);
  r.add<Gauge>("Gauge")
      .field("count", &Gauge::count)
      .field("speed", &Gauge::speed)
      .field("enabled", &Gauge::enabled)
      .field("offset", &Gauge::offset)
      .field("title", &Gauge::title)
      .field("target", &Gauge::target)
      .field("label", &Gauge::label)
      .field("button", &Gauge::button)
      .field("speaker", &Gauge::speaker)
      .field("sound", &Gauge::sound)
      .static_field("Total", &Gauge::Total)
      .operation("Add", &Gauge::Add)
      .operation("Reset", &Gauge::Reset)
      .operation("Ring", &Gauge::Ring);
  // The fighter is a template argument and must be a compile-time constant, so an ordinary loop
  // over kFighters cannot supply it. The index sequence unfolds into one register_fighter call per
  // entry, in array order.
  [&r]<std::size_t... I>(std::index_sequence<I...>) { (register_fighter<kFighters[I]>(r), ...); }
  (std::make_index_sequence<kFighters.size()>{});
}

// Every object, component, field value and binding of a scene, one a line.
inline std::string dump(const Scene& scene) {
  std::string out;
  for (const auto& o : scene.objects()) {
    out += o->path() + (o->active_self() ? "\n" : " (inactive)\n");
    for (const auto& c : o->components()) {
      out += "  " + c->type().name + "\n";
      for (const FieldInfo& f : c->type().fields) {
        // A static belongs to the type and not to the component in this scene, so its value would
        // say nothing about what was loaded.
        if (f.is_static) continue;
        std::string v = f.codec->text(f.access(*c), 0);
        // Which class a component reference found, not only where.
        if (f.target != nullptr && v != "none") v = f.target()->name + "@" + v;
        // A reference to a Label on Root/Panel/Text therefore reads "Label@Root/Panel/Text", while
        // an unset one stays "none".
        out += "    " + f.name + " = " + v + "\n";
      }
      // Bindings are printed in stored order, repeats included, so a change of order shows up as a
      // different dump.
      if (const auto* b = dynamic_cast<const Button*>(c.get())) {
        for (const Binding& bind : b->bindings()) {
          void* t = bind.target.raw_target();
          out += "    -> " + (t != nullptr ? static_cast<Component*>(t)->object().path() : std::string("none")) + " " +
                 bind.operation->name + "\n";
        }
      }
    }
  }
  return out;
}

}  // namespace fl::scene_test
