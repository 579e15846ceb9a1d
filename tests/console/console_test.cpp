/*
 * Runs console scripts against an engine and checks the exit status, the output and the error
 * text. The fixture loads the first of three small scenes into an engine on a simulated clock;
 * run() gives a script to a new Console and returns what it wrote. A script ends at its first
 * failing line, with status 1 for an expectation that does not hold and 2 for a command that
 * cannot be carried out. The last two tests leave scripts aside: one splits single lines into
 * words, the other asks a change tracker what differs since it last looked.
 */
#include "console/console.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "console/words.hpp"
#include "console/written_keys.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/label.hpp"
#include "platform/engine/engine.hpp"
#include "platform/scene_files/scene_loader.hpp"
#include "platform/scene_files/scene_types.hpp"
#include "platform/settings/memory_settings.hpp"

namespace fl::console {
namespace {

// Three scenes by build index; the last is broken.
class Scenes final : public SceneSource {
 public:
  // Must match the length of kNames and kTexts, which are indexed directly by build index.
  int scene_count() const override { return 3; }
  std::string scene_name(int index) const override { return kNames[static_cast<std::size_t>(index)]; }
  std::unique_ptr<Scene> build(int index) override {
    // The file name passed here opens the text of a load error, so the third scene reports itself
    // as Broken.json.
    return load_scene(kTexts[static_cast<std::size_t>(index)], scene_name(index) + ".json", scene_name(index), index);
  }

 private:
  static constexpr const char* kNames[] = {"One", "Two", "Broken"};
  // The tests rest on these values: A starts with count 3, Bare has a Gauge with no fields and so
  // no speaker or target, and the third scene gives a text where count needs an integer.
  static constexpr const char* kTexts[] = {
      R"({"objects": [
        {"path": "A", "components": [{"type": "Gauge", "fields": {"count": 3, "speed": 2.5, "offset": [1, -0.5],
                                       "title": "a b", "target": "A/B", "speaker": "A", "sound": "ding"}},
                                     {"type": "SoundSource"}]},
        {"path": "A/B", "components": [{"type": "Label", "fields": {"text": "Level 1"}},
          {"type": "Button", "bindings": [{"object": "A", "type": "Gauge", "operation": "Add"}]}]},
        {"path": "Off", "active": false, "components": [{"type": "Button"}]},
        {"path": "Bare", "components": [{"type": "Gauge"}]}
      ]})",
      R"({"objects": [{"path": "Two"}]})",
      R"({"objects": [{"path": "X", "components": [{"type": "Gauge", "fields": {"count": "many"}}]}]})"};
};

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Members are built in the order they stand, so the clock, settings and log must come before the
// engine that is constructed from them.
struct ConsoleTest : ::testing::Test {
  SimClock clock;
  MemorySettings settings;
  Log log;
  Engine engine{clock, settings, log};
  Scenes scenes;

  // The types are registered and the source is set first, because loading scene 0 needs both.
  void SetUp() override {
    scene_test::register_scene_types();
    engine.set_scene_source(&scenes);
    engine.load_scene_now(0);
  }

  // Each call makes a new Console on the same engine, so the scene, settings and clock carry over
  // from one script to the next. A null `sim` leaves the console without a clock that commands may
  // move.
  Outcome run(const std::string& script, SimClock* sim) {
    Options options;
    options.script = true;
    Console console(options);
    std::ostringstream out;
    std::ostringstream err;
    console.set_output(out, err);
    console.attach(engine, sim);
    std::istringstream in(script);
    const int status = console.run_script(in, "t.script");
    return {status, out.str(), err.str()};
  }
  Outcome run(const std::string& script) { return run(script, &clock); }
};

TEST_F(ConsoleTest, ExpectationsThatHold) {
  // Numbers are compared with a small tolerance: 2.50009 passes for 2.5, while 2.5002 fails in the
  // next test. The press on A/B runs Add and takes count from 3 to 4; the one on Off is refused
  // without ending the script. Unquoted, absent means that no value is stored; quoted, it is the
  // text itself.
  const Outcome r = run(R"(# every kind of value, as a script writes it
expect field A Gauge count 3
expect field A Gauge count +3
expect field A Gauge speed 2.50009
expect field A Gauge offset 1,-0.5
expect field A Gauge offset.y -0.49995
expect field A Gauge enabled false
expect field A Gauge title "a b"
expect field A Gauge target A/B
expect field A Gauge speaker A
expect field A Gauge sound ding
expect field Bare Gauge target none
expect label A/B "Level 1"
expect active Off no
expect pressable A/B yes
press A/B
press Off
expect field A Gauge count 4
call A Gauge Ring
expect played ding 1
expect setting K absent
set K -7
expect setting K -7
set-text T absent
expect setting T "absent"
expect timescale 1.00001
expect scene One
expect scene 0
load Two
expect scene 1
)");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "refused: Off is not active\n");
}

TEST_F(ConsoleTest, FailuresEndTheScriptWithTheirStatusAndLine) {
  struct Case {
    const char* line;
    int status;
    const char* says;
  };
  const std::vector<Case> cases = {
      {"expect field A Gauge speed 2.5002", 1, "expectation failed: expect field A Gauge speed 2.5002\n  found: 2.5\n"},
      {"expect field A Gauge offset 1,0", 1, "found: 1,-0.5"},
      {"expect field A Gauge count three", 1, "found: 3"},
      {"expect label A/B Level", 1, "found: \"Level 1\""},
      {"expect active A no", 1, "found: yes"},
      {"expect setting K \"absent\"", 1, "found: absent"},
      {"expect log \"never\"", 1, "found: never written"},
      {"expect log \"never\" 0", 0, ""},
      {"expect played ding 1", 1, "found: played 0 times"},
      {"expect scene Two", 1, "found: One (build index 0)"},
      {"expect field A Gauge offset.z 1", 2, "no field \"offset.z\" on Gauge (it has: count, speed"},
      {"expect field A Gauge count.x 1", 2, "count of Gauge is not a pair"},
      {"expect field A Gauges count 1", 2, "no component type \"Gauges\""},
      {"expect label A Level", 2, "no Label on \"A\""},
      {"call A Gauge Nope", 2, "no operation \"Nope\" on Gauge (it has: Add, Reset, Ring)"},
      {"press A", 2, "no Button on \"A\""},
      {"get Z Gauge count", 2, "no object at \"Z\""},
      {"load 7", 2, "no scene with build index 7"},
      {"load Three", 2, "no scene \"Three\" in the build order"},
      {"load Broken", 2,
       "Broken.json: object \"X\": component Gauge: field \"count\": expected an integer, found a text"},
      {"frames", 2, "malformed command: frames\n  too few arguments\n  usage: frames N\n"},
      {"frames -1", 2, "is not a whole number"},
      {"bogus 1", 2, "unknown command \"bogus\""},
      {"expect nothing", 2, "no expectation \"nothing\""},
      {"expect label A/B \"Level 1\" extra", 2, "too many arguments"},
      {"expect label A/B \"Level 1", 2, "a quoted text is not closed"},
      {"set K 2147483648", 2, "\"2147483648\" is not a 32-bit integer"},
      {"focus away", 2, "\"away\" is not one of gained|lost"},
      {"step 0\nwait 1", 2, "with a frame step of 0 no time passes"},
      {"clock -63902822400001", 2, "the clock moves within the years 1 to 9999"},
      {"clock 5", 2, "clock +MS, clock -MS or clock set TICKS"},
  };
  for (const Case& c : cases) {
    // The last line cannot hold, since the label reads Level 1. A case of status 0 thus shows that
    // the script ran past it by ending with 1, and a failing case must stop before it.
    const Outcome r = run(std::string("# first line\n") + c.line + "\nexpect label A/B never\n");
    const bool two_lines = std::string(c.line).find('\n') != std::string::npos;
    const std::string where = std::string("t.script:") + (two_lines ? "3" : "2") + ": ";
    if (c.status == 0) {
      EXPECT_EQ(r.status, 1) << c.line << ": runs on to the next line";
      continue;
    }
    EXPECT_EQ(r.status, c.status) << c.line << "\n" << r.err;
    EXPECT_EQ(r.err.rfind(where, 0), 0U) << c.line << "\n" << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.line << "\n" << r.err;
  }
  EXPECT_EQ(engine.scene()->name(), "One");  // the broken scene left the current one in place
}

TEST_F(ConsoleTest, MissingReferencesAreLoggedAndTheRunGoesOn) {
  const Outcome r = run(R"(call Bare Gauge Ring
expect log "missing reference in Gauge on Bare: speaker is not set"
expect log "missing reference in Gauge on Bare: speaker is not set" 1
log
log
)");
  EXPECT_EQ(r.status, 0) << r.err;
  // The first log command prints the one line written; the second has nothing new to print.
  EXPECT_EQ(r.out, "Ring ended with an error: see the log\nmissing reference in Gauge on Bare: speaker is not set\n");
}

TEST_F(ConsoleTest, FramesAndTheLocalClockFollowTheStep) {
  const Ticks start = clock.local_ticks();
  // 60 frames at the default step make 1 s, the 10 at step 0 add none, the two clock commands add
  // 1000 ms together, and wait 1 runs 4 frames of 250 ms. That is 74 frames and 3 s; quit ends the
  // script before the last 9.
  EXPECT_EQ(run("frames 60\nstep 0\nframes 10\nclock +1500\nclock -500\nstep 250\nwait 1\nquit\nframes 9\n").status, 0);
  EXPECT_EQ(engine.frame_count(), 74U);
  EXPECT_EQ(clock.local_ticks() - start, 3 * kTicksPerSecond);
  EXPECT_EQ(run("clock set 5\n").status, 0);
  EXPECT_EQ(clock.local_ticks(), 5);
}

TEST_F(ConsoleTest, TheSystemClockCannotBeMovedByCommand) {
  const Outcome r = run("clock +5\n", nullptr);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("the local clock moves by command only on --clock sim"), std::string::npos) << r.err;
}

TEST_F(ConsoleTest, ModulesAddCommandsExpectationsAndEngineHooks) {
  Console console(Options{});
  std::ostringstream out;
  std::ostringstream err;
  console.set_output(out, err);
  int hooked = 0;
  int pokes = 0;
  // Registered before attach(), which is where the hook is called, once.
  console.on_engine_built([&](Engine&, const Options&) { ++hooked; });
  console.add_command("poke", "poke N", [&](Console&, const Args& a) {
    a.need(1);
    pokes += a.int32(0);
  });
  console.add_expectation("pokes", "expect pokes N", [&](Console&, const Args& a) {
    a.need(1);
    if (pokes != a.int32(0)) throw ExpectationFailed(std::to_string(pokes));
  });
  // A taken name is refused, whether a module added it or the console has it built in.
  EXPECT_THROW(console.add_command("poke", "poke again", [](Console&, const Args&) {}), std::logic_error);
  EXPECT_THROW(console.add_command("expect", "expect", [](Console&, const Args&) {}), std::logic_error);
  EXPECT_NE(console.command_table().find("  expect pokes N\n"), std::string::npos);
  console.attach(engine, &clock);
  EXPECT_EQ(hooked, 1);
  std::istringstream in("poke 2\npoke 3\nexpect pokes 5\nexpect pokes 6\n");
  EXPECT_EQ(console.run_script(in, "m"), 1);
  EXPECT_NE(err.str().find("m:4: expectation failed: expect pokes 6\n  found: 5"), std::string::npos) << err.str();
}

TEST(Words, SplitsOnBlanksWithQuotesAndComments) {
  auto texts = [](std::string_view line) {
    std::vector<std::string> out;
    // Angle brackets mark quoted words, so a quoted word with nothing in it can be told from a
    // plain one.
    for (const Args::Word& w : split_words(line)) out.push_back(w.quoted ? "<" + w.text + ">" : w.text);
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(texts("  set-text  K \"a \\\"b\\\" \\\\ c\"\t# note"), (V{"set-text", "K", "<a \"b\" \\ c>"}));
  EXPECT_EQ(texts("expect label P \"\""), (V{"expect", "label", "P", "<>"}));
  // Outside quotes a # opens a comment only where a word would start; within a word it is an
  // ordinary character.
  EXPECT_EQ(texts("set-text K a#b # c"), (V{"set-text", "K", "a#b"}));
  EXPECT_EQ(texts("# all comment"), V{});
  EXPECT_EQ(texts("x \"#\""), (V{"x", "<#>"}));
  EXPECT_THROW(split_words("x \"open"), Malformed);
  EXPECT_THROW(split_words("x \"a\"b"), Malformed);
}

TEST(Changes, PlayReportsWhatChangedSinceTheLastScreenALineEach) {
  scene_test::register_scene_types();
  SimClock clock;
  MemorySettings store;
  // Sits between the engine and the store, so that the writes made through it can be reported
  // later.
  WrittenKeys written(store);
  Log log;
  Engine engine{clock, written, log};
  Scenes scenes;
  engine.set_scene_source(&scenes);
  engine.load_scene_now(0);
  ChangeTracker changes(&written);
  // Sets the state that later changes are measured from.
  changes.take_screen(engine);
  EXPECT_EQ(changes.changes(engine), "");

  Scene& scene = *engine.scene();
  scene.find("A/B")->component<Label>()->set_text("Level 2");
  scene.find("A/B")->component<Button>()->set_pressable(false);
  scene.find("Off")->show();
  scene.find("Bare")->hide();
  written.set_int("K", 5);
  // Two writes to one key give a single line with the last value, 6.
  written.set_int("K", 6);
  written.set_text("T", "x");
  engine.audio().record({"ding", "A", 0});
  log.write("hello");
  EXPECT_EQ(changes.changes(engine),
            "label A/B \"Level 2\"\nnot pressable A/B\nshown Off\nhidden Bare\n"
            "stored K = 6\nstored T = \"x\"\nplayed ding on A\nlog: hello\n");
  EXPECT_EQ(changes.changes(engine), "") << "each change is reported once";

  scene.find("A")->hide();
  EXPECT_EQ(changes.changes(engine), "hidden A\n") << "the objects below go with it";

  engine.load_scene_now(1);
  EXPECT_EQ(changes.changes(engine), "scene Two (build index 1)\nTwo\n") << "a new scene is shown whole";
}

}  // namespace
}  // namespace fl::console
