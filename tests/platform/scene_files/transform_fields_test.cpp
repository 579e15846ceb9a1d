/*
 * Loads small scenes from JSON text and checks how an object's position, rotation and scale are
 * read. One test follows a child through its parent's transform and resolves a component field
 * that names an object by path. The other feeds malformed entries and looks for the reason in the
 * SceneError. Both depend on the fixture having registered the component types first.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/engine_components.hpp"
#include "platform/engine/transform_ref.hpp"
#include "platform/math/math_checks.hpp"
#include "platform/scene_files/scene_error.hpp"
#include "platform/scene_files/scene_loader.hpp"

namespace fl {
namespace {

using test::near;
using test::same_rotation;

class Aim : public Component {
 public:
  TransformRef target;
};

struct TransformFields : ::testing::Test {
  void SetUp() override {
    // SetUp runs before each test, but the static's initializer runs once per process, so the
    // types are not added to the registry twice.
    static const bool registered = [] {
      register_engine_components(registry());
      registry().add<Aim>("Aim").field("target", &Aim::target);
      return true;
    }();
    (void)registered;
  }
};

TEST_F(TransformFields, ObjectsTakeTheirTransformUnderTheirParent) {
  auto scene = load_scene(R"({"objects": [
    {"path": "Stand", "position": [10, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
    {"path": "Stand/Arm", "position": [0, 0, 1], "rotation": [90, 0, 0]},
    {"path": "Plain", "components": [{"type": "Aim", "fields": {"target": "Stand/Arm"}}]}
  ]})",
                          "t.json", "T", 0);
  const Transform& arm = scene->find("Stand/Arm")->transform();
  EXPECT_TRUE(near(arm.local_position(), {0, 0, 1}));
  // The parent's scale makes (0, 0, 1) into (0, 0, 2), its 90 degree turn about y makes that (2,
  // 0, 0), and its position adds 10 to x.
  EXPECT_TRUE(near(arm.position(), {12, 0, 0}));
  EXPECT_TRUE(same_rotation(arm.rotation(), euler_rotation({90, 90, 0})));
  EXPECT_TRUE(near(arm.local_scale(), {1, 1, 1})) << "scale left out is 1, 1, 1";
  const Transform& plain = scene->find("Plain")->transform();
  EXPECT_TRUE(near(plain.position(), {0, 0, 0}));
  EXPECT_TRUE(same_rotation(plain.rotation(), identity_rotation()));
  const Aim& aim = *scene->find("Plain")->component<Aim>();
  // Comparing addresses proves that the field refers to the arm's own transform, not to an equal
  // one.
  EXPECT_EQ(&aim.target.get(), &arm) << "a transform field is the object's path";
}

TEST_F(TransformFields, ABadTransformRejectsTheScene) {
  struct Case {
    const char* entry;
    const char* says;
  };
  const Case cases[] = {
      {R"("position": [1, 2])", R"(object "A": "position": expected [x, y, z], found a list)"},
      {R"("rotation": {"x": 1})", R"("rotation": expected [x, y, z], found an object)"},
      {R"("scale": [1, "2", 3])", R"("scale": expected a number, found a text)"},
      {R"("position": [1, 2, 1e39])", R"("position": 1e+39 is outside the float range)"},
      {R"("postion": [1, 2, 3])", R"(object "A": unknown key "postion")"},
  };
  for (const Case& c : cases) {
    // An entry that loads without an error leaves this text in place, so the search below fails
    // and prints it.
    std::string message = "(loaded)";
    try {
      load_scene(std::string(R"({"objects": [{"path": "A", )") + c.entry + "}]}", "t.json", "T", 0);
    } catch (const SceneError& e) {
      message = e.what();
    }
    EXPECT_NE(message.find(c.says), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace fl
