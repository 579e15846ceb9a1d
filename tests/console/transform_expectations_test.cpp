/*
 * Checks the console's expectations on positions, rotations, directions, texture offsets and
 * destroyed objects. The fixture loads a turned parent A with a child A/B that has a Renderer;
 * run() gives a script to a new Console with the modules added. One test holds a script in which
 * all lines pass, the other a table of single lines with the status and the text each must give.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/engine_components.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene_files/scene_loader.hpp"
#include "platform/settings/memory_settings.hpp"

namespace fl::console {
namespace {

struct TransformConsole : ::testing::Test {
  SimClock clock;
  MemorySettings settings;
  Log log;
  Engine engine{clock, settings, log};

  void SetUp() override {
    register_engine_components(registry());
    engine.adopt_scene(load_scene(R"({"objects": [
      {"path": "A", "position": [1, 2, 3], "rotation": [0, 90, 0]},
      {"path": "A/B", "position": [0, 0, 1], "rotation": [30, 0, 0], "components": [{"type": "Renderer"}]}
    ]})",
                                  "t.json", "T", 0));
    // Set on the loaded component, so it has to follow adopt_scene(). The offset expectations read
    // these two values.
    engine.scene()->find("A/B")->component<Renderer>()->material.main_texture_offset = {0.25F, -0.5F};
  }

  std::pair<int, std::string> run(const std::string& script) {
    Options options;
    options.script = true;
    Console console(options);
    add_modules(console);
    std::ostringstream out;
    std::ostringstream err;
    console.set_output(out, err);
    console.attach(engine, &clock);
    std::istringstream in(script);
    const int status = console.run_script(in, "t.script");
    // Output and errors are joined, so one search covers both.
    return {status, out.str() + err.str()};
  }
};

TEST_F(TransformConsole, ExpectationsOnTransformsHold) {
  // A stands at (1, 2, 3) and is turned 90 degrees about y, so its forward is +x; B, one unit
  // ahead of it, is at (2, 2, 3). Rotations compare as orientations: whole turns drop out, and 180
  // 270 180 is the same as 0 90 0. A path without an object counts as destroyed.
  const auto [status, text] = run(R"(
expect position A/B 2 2 3
expect position A/B 2.0009 2 3
expect rotation A 0 90 0
expect rotation A 360 450 -360
expect rotation A 180 270 180
expect local-rotation A/B 30 0 0
expect rotation A/B 30 90 0
expect forward A 1 0 0
expect right A 0 0 -1
expect up A 0 1 0
expect offset A/B 0.25 -0.5
expect offset A/B 0.25009 -0.5
expect destroyed A/B no
expect destroyed Nowhere yes
expect cursor-locked no
show A/B
)");
  EXPECT_EQ(status, 0) << text;
  EXPECT_NE(text.find("  position (2, 2, 3), rotation (30, 90, 0)\n"), std::string::npos) << text;
}

TEST_F(TransformConsole, FailuresSayWhatWasFound) {
  struct Case {
    const char* line;
    int status;
    const char* says;
  };
  // The near misses lie just past what the test above accepts: 0.0009 off a position passes and
  // 0.002 fails, 0.00009 off a texture offset passes and 0.0002 fails.
  const std::vector<Case> cases = {
      {"expect position A/B 2 2 3.002", 1, "found: (2, 2, 3)"},
      {"expect rotation A 0 90.02 0", 1, "found: (0, 90, 0), 0.020 degrees away"},
      {"expect local-rotation A/B 0 0 0", 1, "found: (30, 0, 0), 30.000 degrees away"},
      {"expect forward A 0 0 1", 1, "found: (1, 0, 0)"},
      {"expect offset A/B 0.2502 -0.5", 1, "found: (0.25, -0.5)"},
      {"expect destroyed A yes", 1, "found: it is still there"},
      {"expect destroyed Nowhere no", 1, "found: no object has that path"},
      {"expect cursor-locked yes", 1, "found: not locked"},
      {"expect offset A 0 0", 2, "no Renderer on \"A\""},
      {"expect position Z 0 0 0", 2, "no object at \"Z\""},
      {"expect position A 0 0", 2, "too few arguments"},
      {"expect rotation A 0 x 0", 2, "malformed"},
  };
  for (const Case& c : cases) {
    const auto [status, text] = run(c.line);
    EXPECT_EQ(status, c.status) << c.line << "\n" << text;
    EXPECT_NE(text.find(c.says), std::string::npos) << c.line << "\n" << text;
  }
}

}  // namespace
}  // namespace fl::console
