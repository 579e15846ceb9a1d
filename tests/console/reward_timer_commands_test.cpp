/*
 * Checks the console's timer expectation and its timescale command on a scene with one timer
 * button. The rig builds an engine on a simulated clock, loads the button and keeps its console,
 * so several scripts can run in turn on the same state. The clock is moved by command, which makes
 * the remaining time exact.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "game/register_all.hpp"
#include "platform/engine/engine.hpp"
#include "platform/scene_files/scene_loader.hpp"
#include "platform/settings/memory_settings.hpp"

namespace fl::console {
namespace {

// A timer button of ten seconds, clicked once, then 2.5 s of the local clock.
struct TimerConsole {
  SimClock clock;
  MemorySettings settings;
  Log log;
  Engine engine{clock, settings, log};
  std::ostringstream out;
  std::ostringstream err;
  Console console{script_options()};

  // Static because it runs while the members are still being initialised, before the constructor's
  // body.
  static Options script_options() {
    Options o;
    o.script = true;
    return o;
  }

  TimerConsole() {
    register_all_components();
    add_modules(console);
    console.set_output(out, err);
    console.attach(engine, &clock);
    engine.adopt_scene(load_scene(R"({"objects": [{"path": "T", "components": [
        {"type": "Button"}, {"type": "TimerButton", "fields": {"buttonID": 0, "intervalSeconds": 10}}]}]})",
                                  "t.json", "T", 0));
  }
  int run(const std::string& script) {
    std::istringstream in(script);
    return console.run_script(in, "t.script");
  }
};

TEST(TimerConsole, ExpectTimerReadsTheRemainingTimeToTheTick) {
  struct Row {
    const char* line;
    int status;
  };
  // Up to seven decimals are read and compared without tolerance, so 0.0000001 s either way fails
  // with 1. An eighth decimal, a sign, an exponent or a point without digits on both sides is
  // malformed and gives 2.
  const std::vector<Row> rows{
      {"expect timer Reward_Gift 7.5", 0},
      {"expect timer 0 7.5000000", 0},
      {"expect timer 1 0", 0},  // no button gives its interval: run out
      {"expect timer Reward_Gift 7.4999999", 1},
      {"expect timer Reward_Gift 7.5000001", 1},
      {"expect timer Reward_Gift 8", 1},
      {"expect timer Reward_Gift 7.50000000", 2},
      {"expect timer Reward_Gift -7.5", 2},
      {"expect timer Reward_Gift .5", 2},
      {"expect timer Reward_Gift 7.", 2},
      {"expect timer Reward_Gift 1e1", 2},
      {"expect timer Reward_Gift 99999999999999999999", 2},
      {"expect timer Gift 7.5", 2},
      {"expect timer Reward_Gift", 2},
  };
  for (const Row& row : rows) {
    TimerConsole t;
    // Step 0 keeps frames from adding to the 2.5 s, which leaves 7.5 of the 10 s. A new rig for
    // each row starts the timer afresh.
    ASSERT_EQ(t.run("step 0\npress T\nclock +2500\n"), 0) << t.err.str();
    EXPECT_EQ(t.run(row.line), row.status) << row.line << "\n" << t.err.str();
    if (row.status == 1) {
      EXPECT_NE(t.err.str().find("found: 7.5 s left"), std::string::npos) << t.err.str();
    }
  }
}

TEST(TimerConsole, TimescaleSetsTheEnginesTimeScale) {
  TimerConsole t;
  EXPECT_EQ(t.run("timescale 0\nexpect timescale 0\ntimescale 1.5\nexpect timescale 1.5\n"), 0) << t.err.str();
  // The refused value leaves the scale at 1.5.
  EXPECT_EQ(t.run("timescale -1"), 2);
  EXPECT_DOUBLE_EQ(t.engine.time().scale(), 1.5);
}

}  // namespace
}  // namespace fl::console
