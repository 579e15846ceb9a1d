/*
 * Drives the scene loader with one good file and a table of broken ones, then the JSON reader
 * below it at its limits. The good text goes through load_scene, is compared as a dump, and is
 * then handed to an Engine, which is the point where components get their on_create call and
 * buttons can be pressed. Broken texts go through scene_error, which turns the thrown SceneError
 * into a string to search. The type registry and the creations list are shared by the whole
 * process, so the fixture registers the types and empties the list before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/scene_files/json_text.hpp"
#include "platform/scene_files/scene_error.hpp"
#include "platform/scene_files/scene_loader.hpp"
#include "platform/scene_files/scene_types.hpp"
#include "platform/settings/memory_settings.hpp"

namespace fl::scene_test {
namespace {

struct LoaderTest : ::testing::Test {
  void SetUp() override {
    register_scene_types();
    // The list is a function static, so names recorded by an earlier test in the same process
    // would otherwise still be in it.
    creations().clear();
  }
  SimClock clock_;
  MemorySettings settings_;
  Log log_;
};

// Returns the message of the SceneError, or "(loaded)" when the text is accepted. That marker
// lacks the "t.json: " prefix, so a broken file that loads by mistake fails the prefix check in
// the table test. Other exception types are not caught here and fail the test that called it.
std::string scene_error(const std::string& text) {
  try {
    load_scene(text, "t.json", "T", 0);
  } catch (const SceneError& e) {
    return e.what();
  }
  return "(loaded)";
}

// Objects out of order of reference: fields may point forward, parents come first.
constexpr const char* kGood = R"({
  "objects": [
    {"path": "Root", "components": [
      {"type": "Gauge", "fields": {
        "count": -2147483648, "speed": 2.5, "enabled": true, "offset": [1, -0.5], "title": "Hi",
        "target": "Root/Panel/Text", "label": "Root/Panel/Text", "button": "Root/Go",
        "speaker": "Audio", "sound": "click"}}
    ]},
    {"path": "Root/Panel", "active": false},
    {"path": "Root/Panel/Text", "components": [{"type": "Label", "fields": {"text": "x"}}]},
    {"path": "Root/Go", "components": [
      {"type": "Button", "fields": {"pressable": false}, "bindings": [
        {"object": "Root", "type": "Gauge", "operation": "Add"},
        {"object": "Root", "type": "Gauge", "operation": "Reset"},
        {"object": "Root", "type": "Gauge", "operation": "Add"}
      ]}
    ]},
    {"path": "Audio", "components": [{"type": "SoundSource"}, {"type": "Gauge", "fields": {"target": null}}]}
  ]
})";

// The expected dump covers each field codec twice: once with a value on Root, and once with its
// default on Audio, where the Gauge gives nothing but a null target. The count of -2147483648 is
// also the lowest value an int32 field takes.
TEST_F(LoaderTest, WritesEveryKindOfValueAndBindsInOrder) {
  auto scene = load_scene(kGood, "good.json", "Good", 3);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->name(), "Good");
  EXPECT_EQ(scene->build_index(), 3);
  EXPECT_EQ(dump(*scene),
            "Root\n"
            "  Gauge\n"
            "    count = -2147483648\n"
            "    speed = 2.5\n"
            "    enabled = true\n"
            "    offset = 1,-0.5\n"
            "    title = Hi\n"
            "    target = Root/Panel/Text\n"
            "    label = Label@Root/Panel/Text\n"
            "    button = Button@Root/Go\n"
            "    speaker = SoundSource@Audio\n"
            "    sound = click\n"
            "Root/Panel (inactive)\n"
            "Root/Panel/Text\n"
            "  Label\n"
            "    text = x\n"
            "Root/Go\n"
            "  Button\n"
            "    pressable = false\n"
            "    -> Root Add\n"
            "    -> Root Reset\n"
            "    -> Root Add\n"
            "Audio\n"
            "  SoundSource\n"
            "    clip = none\n"
            "  Gauge\n"
            "    count = 0\n"
            "    speed = 0\n"
            "    enabled = false\n"
            "    offset = 0,0\n"
            "    title = \n"
            "    target = none\n"
            "    label = none\n"
            "    button = none\n"
            "    speaker = none\n"
            "    sound = none\n");
  const Object* panel = scene->find("Root/Panel");
  ASSERT_NE(panel, nullptr);
  // The file switches off only Root/Panel. Its child Text keeps its own flag, so the dump shows no
  // "(inactive)" beside it, yet it is inactive in the hierarchy because its parent is.
  EXPECT_FALSE(panel->active_self());
  EXPECT_FALSE(scene->find("Root/Panel/Text")->active_in_hierarchy());

  Engine engine(clock_, settings_, log_);
  // The scene is moved into the engine here, so later lookups go through engine.scene() and not
  // through the local variable.
  engine.adopt_scene(std::move(scene));
  Object& go = *engine.scene()->find("Root/Go");
  EXPECT_FALSE(go.component<Button>()->pressable);
  // The file loaded pressable as false, which the line above confirms, so it is switched on before
  // the press.
  go.component<Button>()->pressable = true;
  ASSERT_EQ(engine.press(go), PressResult::pressed);
  // The count starts at -2147483648, goes up by one, is reset to 0 and ends at 1. The result
  // depends on the order: Add, Add, Reset would end at 0, and Reset, Add, Add at 2.
  EXPECT_EQ(engine.scene()->find("Root")->component<Gauge>()->count, 1);  // Add, Reset, Add
}

TEST_F(LoaderTest, ComponentsAreCreatedOnlyWhenTheEngineTakesTheScene) {
  auto scene = load_scene(kGood, "good.json", "Good", 0);
  EXPECT_TRUE(creations().empty());
  Engine engine(clock_, settings_, log_);
  engine.adopt_scene(std::move(scene));
  // Only Gauge records its creation, so the two names are the objects that carry one, in file
  // order. Loading alone must leave the list empty, which is what the earlier check pins down.
  EXPECT_EQ(creations(), (std::vector<std::string>{"Root", "Audio"}));
}

// One row of the table: a label for failure output, the whole file text, and the fragments its
// error message must contain.
struct BrokenFile {
  const char* what;
  std::string text;
  std::vector<std::string> says;  // each part appears in the message, which starts with the file
};

// These three helpers wrap a fragment in the smallest file that holds it, so a row shows just the
// part that is wrong. This one takes the inside of the "objects" list.
std::string objects(const std::string& list) { return R"({"objects": [)" + list + "]}"; }
std::string gauge(const std::string& fields) {
  return objects(R"({"path": "A", "components": [{"type": "Gauge", "fields": {)" + fields + "}}]}");
}
// Object A carries both a Gauge and the Button, so a binding to A can succeed. B has no
// components, which lets a row tell "no Gauge on B" apart from "no object at Z".
std::string button(const std::string& bindings) {
  return objects(R"({"path": "A", "components": [{"type": "Gauge"}, {"type": "Button", "bindings": [)" + bindings +
                 "]}]}, {\"path\": \"B\"}");
}

TEST_F(LoaderTest, RejectsABrokenFileNamingFileObjectAndField) {
  const std::vector<BrokenFile> cases = {
      {"unknown type",
       objects(R"({"path": "A", "components": [{"type": "Gage"}]})"),
       {"object \"A\": component 1: unknown component type \"Gage\""}},
      {"unknown field",
       gauge(R"("colour": 1)"),
       {"object \"A\": component Gauge: field \"colour\": unknown field (Gauge has: count, speed, enabled"}},
      {"text for an integer", gauge(R"("count": "3")"), {"field \"count\": expected an integer, found a text"}},
      {"decimal for an integer", gauge(R"("count": 1.5)"), {"field \"count\": expected an integer, found a decimal"}},
      {"integer above int32", gauge(R"("count": 2147483648)"), {"field \"count\": 2147483648 is outside the 32-bit"}},
      {"integer below int32", gauge(R"("count": -2147483649)"), {"field \"count\": -2147483649 is outside"}},
      {"bool for a float", gauge(R"("speed": true)"), {"field \"speed\": expected a number, found a bool"}},
      {"float beyond float", gauge(R"("speed": 1e39)"), {"field \"speed\": 1e+39 is outside the float range"}},
      {"integer for a bool", gauge(R"("enabled": 1)"), {"field \"enabled\": expected a bool, found an integer"}},
      {"short pair", gauge(R"("offset": [1])"), {"field \"offset\": expected a pair [x, y], found a list"}},
      {"text in a pair", gauge(R"("offset": [1, "a"])"), {"field \"offset\": expected a number, found a text"}},
      {"number for a text", gauge(R"("title": 5)"), {"field \"title\": expected a text, found an integer"}},
      {"path that is not there", gauge(R"("target": "Nope")"), {"field \"target\": no object at \"Nope\""}},
      {"number for a path", gauge(R"("target": 3)"), {"field \"target\": expected an object path or null"}},
      {"object without the component", gauge(R"("label": "A")"), {"field \"label\": no Label on \"A\""}},
      {"component path that is not there", gauge(R"("speaker": "A/B")"), {"field \"speaker\": no object at \"A/B\""}},
      {"number for a clip", gauge(R"("sound": 3)"), {"field \"sound\": expected a clip name or null"}},
      {"empty clip", gauge(R"("sound": "")"), {"field \"sound\": the clip name is empty"}},
      {"static field", gauge(R"("Total": 7)"), {"field \"Total\": is a static"}},
      {"field twice",
       objects(R"({"path": "A", "components": [{"type": "Gauge", "fields": [{"count": 1}, {"count": 2}]}]})"),
       {"field \"count\": given twice"}},
      {"operation that is not there",
       button(R"({"object": "A", "type": "Gauge", "operation": "Ad"})"),
       {"object \"A\": component Button: binding 1: no operation \"Ad\" on Gauge (it has: Add, Reset, Ring)"}},
      {"binding to a missing object",
       button(R"({"object": "Z", "type": "Gauge", "operation": "Add"})"),
       {"binding 1: no object at \"Z\""}},
      {"binding to a missing type",
       button(R"({"object": "A", "type": "Gaug", "operation": "Add"})"),
       {"binding 1: unknown component type \"Gaug\""}},
      {"binding to an object without it",
       button(
           R"({"object": "A", "type": "Gauge", "operation": "Add"}, {"object": "B", "type": "Gauge", "operation": "Add"})"),
       {"binding 2: no Gauge on \"B\""}},
      {"binding without operation",
       button(R"({"object": "A", "type": "Gauge"})"),
       {"binding 1: \"operation\" must be a text"}},
      {"bindings off a button",
       objects(R"({"path": "A", "components": [{"type": "Gauge", "bindings": []}]})"),
       {"component Gauge: only a Button has \"bindings\""}},
      {"duplicate path", objects(R"({"path": "A"}, {"path": "B"}, {"path": "A"})"), {"object \"A\": duplicate path"}},
      {"parent not listed",
       objects(R"({"path": "A/B"})"),
       {"object \"A/B\": its parent \"A\" is not listed before it"}},
      {"parent listed after", objects(R"({"path": "A/B"}, {"path": "A"})"), {"its parent \"A\" is not listed"}},
      {"empty name", objects(R"({"path": "A"}, {"path": "A//B"})"), {"object \"A//B\": a path is names joined by '/'"}},
      {"leading slash", objects(R"({"path": "/A"})"), {"object \"/A\": a path is names"}},
      {"object without path", objects(R"({"path": "A"}, {"active": true})"), {"object 2: \"path\" must be a text"}},
      {"unknown object key", objects(R"({"path": "A", "activ": false})"), {"object \"A\": unknown key \"activ\""}},
      {"text for active", objects(R"({"path": "A", "active": "no"})"), {"object \"A\": \"active\": expected a bool"}},
      {"component without type",
       objects(R"({"path": "A", "components": [{"fields": {}}]})"),
       {"object \"A\": component 1: a component without a \"type\" text"}},
      {"unknown component key",
       objects(R"({"path": "A", "components": [{"type": "Gauge", "feilds": {}}]})"),
       {"component Gauge: unknown key \"feilds\""}},
      {"components not a list", objects(R"({"path": "A", "components": {}})"), {"\"components\" must be a list"}},
      {"no objects", "{}", {"\"objects\" is missing"}},
      {"not an object", "[]", {"a scene file is an object"}},
      {"unknown top key", R"({"objects": [], "object": []})", {"unknown key \"object\""}},
      {"malformed JSON", "{\n  \"objects\": [\n    {\"path\": \"A\",,}\n  ]\n}", {"line 3, column 18: malformed JSON"}},
      {"unterminated JSON", "{\"objects\": [", {"line 1, column 14: malformed JSON"}},
      {"key twice", objects(R"({"path": "A", "path": "B"})"), {"the key \"path\" is given twice in one object"}},
      {"nested too deep",
       R"({"objects": [{"path": "A", "comment": )" + std::string(100, '[') + std::string(100, ']') + "}]}",
       {"nested deeper than 64"}},
  };
  for (const BrokenFile& c : cases) {
    const std::string message = scene_error(c.text);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix without scanning the rest of the message.
    EXPECT_EQ(message.rfind("t.json: ", 0), 0U) << c.what << ": " << message;
    for (const std::string& part : c.says)
      EXPECT_NE(message.find(part), std::string::npos) << c.what << ": " << message;
  }
  // After all the refusals no Gauge has been created, and the "static field" row, which tried to
  // write 7, has left Total at 0.
  EXPECT_TRUE(creations().empty());
  EXPECT_EQ(Gauge::Total, 0);
}

// Gives that many lists inside each other and nothing in them: nested(2) is "[[]]".
std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The checks on keys and depth at their edges, in short objects and in long ones.
TEST(SceneJson, KeysAndDepthAtTheirEdges) {
  // Builds "k1": 1 up to "k40": 40 with a comma after each pair, so a caller must append one more
  // key before closing the object.
  std::string keys;
  for (int i = 1; i <= 40; ++i) keys += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
  struct Case {
    const char* what;
    std::string text;
    std::string says;  // empty: it reads
  };
  // The depth limit is 64 and counts lists and objects alike: 64 lists around one "{}" make 65
  // levels and are refused. A key may return in a sibling or a nested object, since only repeats
  // within the same object clash. In the long object k37 is already present, while k41 is new.
  const std::vector<Case> cases = {
      {"64 deep", nested(64), ""},
      {"65 deep", nested(65), "t.json: nested deeper than 64"},
      {"65 deep in objects", std::string(64, '[') + "{}" + std::string(64, ']'), "t.json: nested deeper than 64"},
      {"long object", "{" + keys + "\"k41\": 0}", ""},
      {"long object, a key again", "{" + keys + "\"k37\": 0}", "t.json: the key \"k37\" is given twice in one object"},
      {"second key again", R"({"a": 1, "a": 2})", "t.json: the key \"a\" is given twice in one object"},
      {"one key in sibling and nested objects", R"({"a": {"a": 1}, "b": [{"a": 1}, {"a": {"a": 2}}]})", ""},
      {"text after the value", "{} x", "t.json: line 1, column 4: malformed JSON: syntax error"},
  };
  for (const Case& c : cases) {
    std::string message;
    try {
      parse_json_text(c.text, "t.json");
    } catch (const SceneError& e) {
      message = e.what();
    }
    if (c.says.empty()) {
      EXPECT_EQ(message, "") << c.what;
    } else {
      // The expected text is compared as a prefix, so whatever detail follows "syntax error" is
      // left open.
      EXPECT_EQ(message.rfind(c.says, 0), 0U) << c.what << ": " << message;
    }
  }
  const Json long_object = parse_json_text("{" + keys + "\"k41\": 0}", "t.json");
  std::string order;
  for (const auto& [key, value] : long_object.items()) order += key + " ";
  // Sorted keys would begin "k1 k10 k11", so the first twelve characters are enough to show that
  // the order of the text is kept.
  EXPECT_EQ(order.substr(0, 12), "k1 k2 k3 k4 ");  // as written
  EXPECT_EQ(long_object.at("k40"), 40);
}

// The upper int32 limit must load, while the table above refuses the number one higher. The lower
// limit is covered by the good file.
TEST_F(LoaderTest, IntegerLimitsAndNullReferencesLoad) {
  auto scene =
      load_scene(gauge(R"("count": 2147483647, "target": null, "speaker": null, "sound": null)"), "t.json", "T", 0);
  EXPECT_EQ(scene->find("A")->component<Gauge>()->count, 2147483647);
  EXPECT_FALSE(scene->find("A")->component<Gauge>()->target.is_set());
}

}  // namespace
}  // namespace fl::scene_test
