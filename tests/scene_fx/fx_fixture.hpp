#pragma once
// A scene built in C++ for the camera and scene effects: the test rig with the
// fighting-game framework installed, and helpers that make objects with a
// transform and run frames of a given length.

#include <memory>
#include <string>
#include <string_view>

#include "game/register_all.hpp"
#include "platform/fight/fight_framework.hpp"
#include "platform/math/math_checks.hpp"
#include "support/rig.hpp"

namespace fl::test {

struct FxFixture : Rig {
  std::unique_ptr<Scene> building = std::make_unique<Scene>("fx", 0);
  FightFramework* framework = nullptr;

  FxFixture() {
    register_all_components();
    auto owned = std::make_unique<FightFramework>();
    framework = owned.get();
    engine.add_package(std::move(owned));
  }

  Object& object(std::string_view name, Object* parent = nullptr, Vec3 position = {}, Vec3 euler = {}) {
    Scene& s = building ? *building : *engine.scene();
    Object& o = s.add_object(name, parent, true);
    o.transform().set_local_position(position);
    o.transform().set_local_rotation(euler_rotation(euler));
    return o;
  }
  // Hands the scene to the engine: its components are created; they start in the first frame.
  void enter() { engine.adopt_scene(std::move(building)); }
  void frames(int n, double seconds = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) frame(seconds);
  }
  Input& input() { return engine.input(); }
  bool logged_missing(std::string_view what) const {
    for (const std::string& line : log.lines()) {
      if (line.find("missing reference") != std::string::npos && line.find(what) != std::string::npos) return true;
    }
    return false;
  }
};

}  // namespace fl::test
