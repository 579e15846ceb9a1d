/*
 * Covers parse_build_order, which turns JSON text into scenes sorted by index or throws
 * SceneError, and SceneFolder, which reads such a list from disk, checks the scene files when it
 * opens and reads the chosen file again at each build. The parser tests need only text, while
 * FolderTest makes a temporary folder for each test. Errors are compared by message, so their
 * wording and the file, scene or position they name are pinned too. The last test loads through an
 * Engine to show what a failed load leaves behind.
 */
#include "platform/scene_files/build_order.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/scene_files/scene_error.hpp"
#include "platform/scene_files/scene_folder.hpp"
#include "platform/scene_files/scene_types.hpp"
#include "platform/settings/memory_settings.hpp"

namespace fl::scene_test {
namespace {

namespace fs = std::filesystem;

// Turns either outcome into one string, so a text that is accepted by mistake shows as "(read)"
// where a message was expected. Only SceneError is caught; another exception would leave the
// helper and fail the test.
std::string order_error(const std::string& text) {
  try {
    parse_build_order(text, "order.json");
  } catch (const SceneError& e) {
    return e.what();
  }
  return "(read)";
}

TEST(BuildOrder, ListsScenesByIndexWhateverTheOrderWritten) {
  const BuildOrder order = parse_build_order(R"({"scenes": [
    {"index": 1, "name": "Shop", "file": "shop/shop.json"},
    {"index": 0, "name": "Boot", "file": "boot.json"}]})",
                                             "order.json");
  ASSERT_EQ(order.scenes.size(), 2U);
  EXPECT_EQ(order.scenes[0].name, "Boot");
  EXPECT_EQ(order.scenes[1].file, fs::path("shop/shop.json"));
  EXPECT_EQ(order.index_of("Shop"), 1);
  EXPECT_EQ(order.index_of("Fight"), std::nullopt);
}

TEST(BuildOrder, RejectsGapsRepeatsAndPathsOutOfTheFolder) {
  struct Case {
    std::string scenes;
    const char* says;
  };
  // In the messages "scene 2" is the place in the written list, counted from 1, while the index
  // counts from 0. Two scenes therefore allow 0..1, and the index 2 in the first case leaves a gap
  // at 1.
  const std::vector<Case> cases = {
      {R"({"index": 0, "name": "A", "file": "a"}, {"index": 2, "name": "B", "file": "b"})",
       "scene 2: index 2 is outside 0..1 (indices run from 0 without gaps)"},
      {R"({"index": 0, "name": "A", "file": "a"}, {"index": 0, "name": "B", "file": "b"})",
       "scene 2: index 0 is given twice"},
      {R"({"index": -1, "name": "A", "file": "a"})", "index -1 is outside"},
      {R"({"index": "0", "name": "A", "file": "a"})", "\"index\" must be an integer"},
      {R"({"index": 0, "name": "A", "file": "a"}, {"index": 1, "name": "A", "file": "b"})",
       "the name \"A\" is given twice"},
      {R"({"index": 0, "name": "", "file": "a"})", "\"name\" must be a text"},
      {R"({"index": 0, "name": "A"})", "\"file\" must be a text"},
      {R"({"index": 0, "name": "A", "file": "/etc/passwd"})", "\"file\" must be a path inside the folder"},
      {R"({"index": 0, "name": "A", "file": "x/../../a"})", "\"file\" must be a path inside the folder"},
      {R"({"index": 0, "name": "A", "file": "a", "build": 1})", "unknown key \"build\""},
      {R"({"index": 0, "name": "A", "file": "boot.json\u0000x"})", "scene 1: \"file\" holds a NUL character"},
      {R"({"index": 0, "name": "A\u0000", "file": "a"})", "scene 1: \"name\" holds a NUL character"},
  };
  for (const Case& c : cases) {
    const std::string message = order_error(R"({"scenes": [)" + c.scenes + "]}");
    EXPECT_NE(message.find(c.says), std::string::npos) << c.scenes << "\n" << message;
    // A search with rfind from position 0 can match only at the very start, so this tests for the
    // prefix.
    EXPECT_EQ(message.rfind("order.json: ", 0), 0U) << message;
  }
  // The stray brace is the 13th character, with columns counted from 1.
  EXPECT_NE(order_error("{\"scenes\": [}").find("order.json: line 1, column 13: malformed JSON"), std::string::npos);
}

TEST(BuildOrder, ANameThatReadsAsABuildIndexIsRefused) {
  struct Case {
    const char* name;
    bool refused;
  };
  // An optional sign followed by digits alone is refused, whatever its size, so twenty nines count
  // although they do not fit a 64-bit integer. A sign without digits, "1.5" and "1 2" remain
  // names.
  const std::vector<Case> cases = {
      {"1", true},       {"0", true},     {"-2", true},     {"+3", true},     {"007", true},
      {"99999999999999999999", true},     {"1a", false},    {"1.5", false},   {"Level1", false},
      {"-", false},      {"+", false},    {"1 2", false},
  };
  for (const Case& c : cases) {
    const std::string message = order_error(std::string(R"({"scenes": [{"index": 0, "name": "A", "file": "a"},
                                                                        {"index": 1, "name": ")") +
                                            c.name + R"(", "file": "b"}]})");
    if (c.refused) {
      EXPECT_NE(message.find(std::string("order.json: scene 2: the name \"") + c.name +
                             "\" is a whole number, which would be read as a build index"),
                std::string::npos)
          << c.name << ": " << message;
    } else {
      EXPECT_EQ(message, "(read)") << c.name;
    }
  }
}

// A folder of scene files made for one test, removed after it.
struct FolderTest : ::testing::Test {
  fs::path dir;
  SimClock clock;
  MemorySettings settings;
  Log log;

  void SetUp() override {
    register_scene_types();
    // The record of creations is shared by the tests, so entries left by an earlier one have to go
    // first.
    creations().clear();
    std::string pattern = (fs::temp_directory_path() / "scene-folder-XXXXXX").string();
    // The call mkdtemp creates the folder and writes its real name over the X characters, so it
    // needs a writable string, and pattern holds the path afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    write("build-order.json", R"({"scenes": [{"index": 0, "name": "One", "file": "one.json"},
                                             {"index": 1, "name": "Two", "file": "sub/two.json"}]})");
    write("one.json", R"({"objects": [{"path": "G", "components": [{"type": "Gauge"}]}]})");
    fs::create_directories(dir / "sub");
    write("sub/two.json", R"({"objects": [{"path": "H", "components": [{"type": "Gauge"}]}]})");
  }
  void TearDown() override {
    fs::remove_all(dir);
    // The links test makes this sibling folder; for the other tests there is nothing to remove,
    // which remove_all accepts.
    fs::remove_all(dir.string() + "-outside");
  }
  // The temporary stream closes at the end of the statement, so the text is in the file before the
  // next call reads it. It does not create folders, so sub has to exist before a file in it is
  // written.
  void write(const std::string& name, const std::string& text) const { std::ofstream(dir / name) << text; }
};

TEST_F(FolderTest, BuildsEachIndexFromItsFileReadAnew) {
  SceneFolder folder(dir);
  EXPECT_EQ(folder.scene_count(), 2);
  EXPECT_EQ(folder.scene_name(1), "Two");
  EXPECT_EQ(folder.index_of("Two"), 1);
  auto two = folder.build(1);
  EXPECT_EQ(two->name(), "Two");
  EXPECT_EQ(two->build_index(), 1);
  EXPECT_NE(two->find("H"), nullptr);
  write("sub/two.json", R"({"objects": [{"path": "K"}]})");
  EXPECT_NE(folder.build(1)->find("K"), nullptr);
  // Two scenes have the indices 0 and 1, so 2 is the first one past the end. It is reported as
  // out_of_range, not as a SceneError.
  EXPECT_THROW(folder.build(2), std::out_of_range);
}

TEST_F(FolderTest, AMissingSceneFileIsNamedWhenTheFolderOpens) {
  fs::remove(dir / "sub/two.json");
  try {
    SceneFolder folder(dir);
    FAIL() << "opened";
  } catch (const SceneError& e) {
    EXPECT_NE(std::string(e.what()).find("scene \"Two\": no file"), std::string::npos) << e.what();
  }
}

// Opens the folder and, when build is 0 or more, builds that scene too. With the default of -1 a
// message can only come from opening, which shows that the fault was found before any scene was
// asked for.
std::string folder_error(const fs::path& dir, int build = -1) {
  try {
    SceneFolder folder(dir);
    if (build >= 0) folder.build(build);
  } catch (const SceneError& e) {
    return e.what();
  }
  return "(loaded)";
}

TEST_F(FolderTest, LinksAreFollowedOnlyWhileTheyStayInTheFolder) {
  // This path begins with the whole text of the folder's own path, so a check that compared plain
  // text prefixes would take it for something inside.
  const fs::path outside = dir.string() + "-outside";
  fs::create_directories(outside);
  std::ofstream(outside / "two.json") << R"({"objects": [{"path": "Stolen"}]})";
  const fs::path two = dir / "sub/two.json";

  fs::remove(two);
  // A relative target is resolved from the folder holding the link, so from sub this is one.json
  // in dir, whose object is G.
  fs::create_symlink("../one.json", two);  // a link to a file in the folder loads it
  EXPECT_NE(SceneFolder(dir).build(1)->find("G"), nullptr);

  struct Case {
    const char* what;
    fs::path link;    // sub/two.json, or the folder sub, made a link to ...
    fs::path target;
  };
  // From sub, ../../ leads to the parent of dir, which is where the outside folder lies.
  const std::vector<Case> cases = {
      {"file linked out", two, outside / "two.json"},
      {"relative link out", two, "../../" + outside.filename().string() + "/two.json"},
      {"folder linked out", dir / "sub", outside},
  };
  for (const Case& c : cases) {
    // Removing a link with remove_all deletes the link and not its target, so the files in outside
    // survive from one case to the next.
    fs::remove_all(dir / "sub");
    // A linked file needs a real sub to lie in, while for a linked folder the name sub has to be
    // free or create_symlink would fail.
    if (c.link == two) fs::create_directories(dir / "sub");
    fs::create_symlink(c.target, c.link);
    const std::string message = folder_error(dir);
    // The message gives the scene's path as the build order lists it, even when the link is the
    // folder above it.
    EXPECT_NE(message.find("build-order.json: scene \"Two\": " + two.string() + " leads outside the folder"),
              std::string::npos)
        << c.what << ": " << message;
  }

  // A link changed after the folder was opened is checked again at the load.
  fs::remove_all(dir / "sub");
  fs::create_directories(dir / "sub");
  write("sub/two.json", R"({"objects": [{"path": "H"}]})");
  SceneFolder folder(dir);
  fs::remove(two);
  fs::create_symlink(outside / "two.json", two);
  EXPECT_THROW(folder.build(1), SceneError);

  fs::remove(dir / "build-order.json");
  // The target exists and holds valid JSON, so the refusal is about where the link leads and not
  // about its content.
  fs::create_symlink(outside / "two.json", dir / "build-order.json");
  EXPECT_NE(folder_error(dir).find("build-order.json leads outside the folder"), std::string::npos);
}

TEST_F(FolderTest, ARejectedSceneLeavesTheCurrentOneAsItWas) {
  SceneFolder folder(dir);
  Engine engine(clock, settings, log);
  engine.set_scene_source(&folder);
  engine.load_scene_now(0);
  // Only the second component has an unknown type. A loader that created components while still
  // reading would have created H by the time it failed, and the check of creations below would
  // show it.
  write("sub/two.json", R"({"objects": [{"path": "H", "components": [{"type": "Gauge"}, {"type": "Gaug"}]}]})");
  try {
    engine.load_scene_now(1);
    FAIL() << "loaded";
  } catch (const SceneError& e) {
    EXPECT_NE(std::string(e.what()).find("two.json: object \"H\": component 2: unknown component type \"Gaug\""),
              std::string::npos)
        << e.what();
  }
  ASSERT_NE(engine.scene(), nullptr);
  EXPECT_EQ(engine.scene()->name(), "One");
  EXPECT_NE(engine.scene()->find("G"), nullptr);
  EXPECT_EQ(creations(), std::vector<std::string>{"G"});  // nothing of the rejected scene was created
}

}  // namespace
}  // namespace fl::scene_test
