/*
 * Checks expand_repeats, which replaces each repeat block in a parsed document with copies of its
 * "each" part, one for each combination of its variables. The tests compare expanded documents
 * with ones written out by hand, first as JSON and then as loaded scenes. They go on to cover how
 * a value is put in place of {name}, where blocks may stand, which blocks are refused with a
 * SceneError, and how the cap on produced values is counted. Only the first test loads scenes and
 * so needs the registered types.
 */
#include "platform/scene_files/repeat.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene_files/json_text.hpp"
#include "platform/scene_files/scene_error.hpp"
#include "platform/scene_files/scene_loader.hpp"
#include "platform/scene_files/scene_types.hpp"

namespace fl::scene_test {
namespace {

// F takes two values on its own, while N and S come as rows and move together: N=1 with S=2, then
// N=2 with S=3. S serves both as the cash value and as the upper end of the k range, so level 2
// gets three buttons and three Step objects. The inner blocks also use F and N from the blocks
// around them.
constexpr const char* kRepeated = R"({"objects": [
  {"path": "Shop"},
  {"repeat": {"F": ["CH1", "Boss1"]}, "each": [
    {"path": "Shop/{F}", "components": [{"type": "Panel_{F}", "fields": {"Max_Level": "Shop/{F}/Max"}}]},
    {"path": "Shop/{F}/Max", "active": false},
    {"repeat": [{"N": 1, "S": 2}, {"N": 2, "S": 3}], "each": [
      {"path": "Shop/{F}/Lv{N}", "components": [{"type": "Tally_{F}_Level{N}", "fields": [
        {"cashValue_{F}Lv{N}": "{S}"},
        {"repeat": {"k": {"from": 1, "to": "{S}"}}, "each": {"Button_Level{N}_{k}": "Shop/{F}/Lv{N}/Step{k}"}}
      ]}]},
      {"repeat": {"k": {"from": 1, "to": "{S}"}}, "each": {"path": "Shop/{F}/Lv{N}/Step{k}"}}
    ]}
  ]}
]})";

// The same scene by hand. Each fighter has nine objects: itself, Max, Lv1 with two steps and Lv2
// with three. With Shop that makes 19, and their order must match too, because the expansion is
// compared as JSON.
constexpr const char* kWrittenOut = R"({"objects": [
  {"path": "Shop"},
  {"path": "Shop/CH1", "components": [{"type": "Panel_CH1", "fields": {"Max_Level": "Shop/CH1/Max"}}]},
  {"path": "Shop/CH1/Max", "active": false},
  {"path": "Shop/CH1/Lv1", "components": [{"type": "Tally_CH1_Level1", "fields": [
    {"cashValue_CH1Lv1": 2},
    {"Button_Level1_1": "Shop/CH1/Lv1/Step1"}, {"Button_Level1_2": "Shop/CH1/Lv1/Step2"}
  ]}]},
  {"path": "Shop/CH1/Lv1/Step1"}, {"path": "Shop/CH1/Lv1/Step2"},
  {"path": "Shop/CH1/Lv2", "components": [{"type": "Tally_CH1_Level2", "fields": [
    {"cashValue_CH1Lv2": 3},
    {"Button_Level2_1": "Shop/CH1/Lv2/Step1"}, {"Button_Level2_2": "Shop/CH1/Lv2/Step2"},
    {"Button_Level2_3": "Shop/CH1/Lv2/Step3"}
  ]}]},
  {"path": "Shop/CH1/Lv2/Step1"}, {"path": "Shop/CH1/Lv2/Step2"}, {"path": "Shop/CH1/Lv2/Step3"},
  {"path": "Shop/Boss1", "components": [{"type": "Panel_Boss1", "fields": {"Max_Level": "Shop/Boss1/Max"}}]},
  {"path": "Shop/Boss1/Max", "active": false},
  {"path": "Shop/Boss1/Lv1", "components": [{"type": "Tally_Boss1_Level1", "fields": [
    {"cashValue_Boss1Lv1": 2},
    {"Button_Level1_1": "Shop/Boss1/Lv1/Step1"}, {"Button_Level1_2": "Shop/Boss1/Lv1/Step2"}
  ]}]},
  {"path": "Shop/Boss1/Lv1/Step1"}, {"path": "Shop/Boss1/Lv1/Step2"},
  {"path": "Shop/Boss1/Lv2", "components": [{"type": "Tally_Boss1_Level2", "fields": [
    {"cashValue_Boss1Lv2": 3},
    {"Button_Level2_1": "Shop/Boss1/Lv2/Step1"}, {"Button_Level2_2": "Shop/Boss1/Lv2/Step2"},
    {"Button_Level2_3": "Shop/Boss1/Lv2/Step3"}
  ]}]},
  {"path": "Shop/Boss1/Lv2/Step1"}, {"path": "Shop/Boss1/Lv2/Step2"}, {"path": "Shop/Boss1/Lv2/Step3"}
]})";

struct RepeatTest : ::testing::Test {
  void SetUp() override { register_scene_types(); }
};

TEST_F(RepeatTest, ARepeatBlockEqualsItsExpansion) {
  EXPECT_EQ(expand_repeats(parse_json_text(kRepeated, "r.json"), "r.json"), parse_json_text(kWrittenOut, "w.json"));
  const auto repeated = load_scene(kRepeated, "r.json", "Shop", 0);
  const auto written = load_scene(kWrittenOut, "w.json", "Shop", 0);
  EXPECT_EQ(dump(*repeated), dump(*written));
  // Two dumps could also be equal because both lack the fields, so one button from the innermost
  // block is looked for by name.
  EXPECT_NE(dump(*repeated).find("Button_Level2_3 = Shop/Boss1/Lv2/Step3"), std::string::npos);
}

// A text that is nothing but a placeholder becomes the value itself, here the number 3, while a
// placeholder within a longer text is spliced in as characters. Braces with spaces or with nothing
// between them are not placeholders and stay as written.
TEST_F(RepeatTest, PlaceholdersInsideTextAndLiteralBraces) {
  const Json doc =
      parse_json_text(R"([{"repeat": {"N": [3]}, "each": ["Lv{N}x", "{N}", "{ N }", "{}", "a{N}{N}"]}])", "t");
  EXPECT_EQ(expand_repeats(doc, "t"), Json::parse(R"(["Lv3x", 3, "{ N }", "{}", "a33"])"));
  // Outside any block a text stands as written.
  const Json plain = parse_json_text(R"(["{N}"])", "t");
  EXPECT_EQ(expand_repeats(plain, "t"), plain);
}

// Outside every block the document is kept in place; a list is rebuilt only around its blocks,
// at whatever depth, with what stands before and after them kept in order.
TEST_F(RepeatTest, BlocksAtAnyDepthOutsideEveryBlock) {
  // The first block puts 3 and 4 between 2 and 5. The second gives 6 and a list that keeps only
  // its 7, because the block inside it has an empty "each". The "{M}" after that block is outside
  // it and stays a text. An "each" that is not a list gives one value per combination, as "{N}"
  // and the object with k{K} show.
  const Json doc = parse_json_text(R"({"a": [1, [2, {"repeat": {"N": [3, 4]}, "each": "{N}"}, 5],
    {"repeat": {"M": [6]}, "each": ["{M}", [7, {"repeat": {"K": [0]}, "each": []}]]}, "{M}", [[8]]],
    "b": {"c": [{"repeat": {"K": ["x"]}, "each": {"k{K}": "{K}"}}]}, "d": ["{N}", {"e": "{N}"}]})",
                                   "t");
  EXPECT_EQ(expand_repeats(doc, "t"), Json::parse(R"({"a": [1, [2, 3, 4, 5], 6, [7], "{M}", [[8]]],
    "b": {"c": [{"kx": "x"}]}, "d": ["{N}", {"e": "{N}"}]})"));
}

// Every kind of value a variable can hold, spliced into a text, a key and a whole placeholder.
// A text value goes in as it is, neither quoted nor read again for placeholders of its own.
TEST_F(RepeatTest, EachKindOfValueIsSplicedAsWritten) {
  struct Case {
    const char* value;
    const char* spliced;
  };
  // The rows include the largest unsigned and the lowest signed 64-bit integers, which would lose
  // digits if they passed through a double. 3.0 and -0.0 must keep their point and sign. The value
  // "{B}" shows that inserted text is not expanded again, since B is not bound and would otherwise
  // be an error.
  const std::vector<Case> cases = {
      {"7", "7"},
      {"-12", "-12"},
      {"0", "0"},
      {"18446744073709551615", "18446744073709551615"},
      {"-9223372036854775808", "-9223372036854775808"},
      {"2.5", "2.5"},
      {"3.0", "3.0"},
      {"-0.0", "-0.0"},
      {"1e100", "1e+100"},
      {"true", "true"},
      {"false", "false"},
      {R"("CH1")", "CH1"},
      {R"("")", ""},
      {R"("say \"hi\"")", "say \"hi\""},
      {R"("{B}")", "{B}"},
  };
  for (const Case& c : cases) {
    const std::string text = std::string(R"([{"repeat": {"V": [)") + c.value + R"(]}, "each": [
      ["<{V}>", "{V}{V}", "{V}"], {"k{V}": "{V}", "{V}": 1}]}])";
    const Json out = expand_repeats(parse_json_text(text, "t"), "t");
    const std::string s = c.spliced;
    // With 7 as the value the list becomes "<7>", "77" and the number 7: only the lone placeholder
    // keeps the type.
    EXPECT_EQ(out.at(0), Json::array({"<" + s + ">", s + s, Json::parse(c.value)})) << c.value;
    Json keyed = Json::object();
    keyed["k" + s] = Json::parse(c.value);
    keyed[s] = 1;
    EXPECT_EQ(out.at(1), keyed) << c.value;
    // Key order follows the template: with 7, "k7" comes before "7", though sorting would put them
    // the other way round.
    EXPECT_EQ(out.at(1).items().begin().key(), "k" + s) << c.value;
  }
}

TEST_F(RepeatTest, BrokenBlocksAreNamed) {
  struct Case {
    const char* text;
    const char* says;
  };
  // Some rows need the numbers: 0 to 20000 is refused as too long a range with the same message as
  // 3 to 1, 1000 by 1000 is a million combinations, and 100 by 100 gives 10000 values against the
  // cap of 1000 passed below. In the second row both M and X are unbound, and the message names M,
  // which is written first. In the last row "k{N}" with N as "a" runs into the literal "ka".
  const std::vector<Case> cases = {
      {R"([{"repeat": {"N": [1]}, "each": ["{M}"]}])", "\"{M}\" uses {M}, which no repeat block around it binds"},
      {R"([{"repeat": {"N": [1]}, "each": [{"a{N}": "{M}", "k{X}": 1}]}])", "uses {M}, which no repeat"},
      {R"([{"repeat": {"N": [1]}, "each": [{"repeat": {"N": [2]}, "each": []}]}])", "the variable N is bound twice"},
      {R"([{"repeat": {"N": [1]}}])", "\"each\" is missing"},
      {R"([{"repeat": {"N": [1]}, "each": [], "times": 2}])", "unknown key \"times\""},
      {R"([{"repeat": {"N": [[1]]}, "each": []}])", "the values of N must be texts, numbers or bools"},
      {R"([{"repeat": {"N": {"from": 3, "to": 1}}, "each": []}])", "the range of N is not from a low to a high"},
      {R"([{"repeat": {"N": {"from": 0, "to": 20000}}, "each": []}])", "the range of N is not from a low to a high"},
      {R"([{"repeat": {"N": {"from": "a", "to": 2}}, "each": []}])", "the range of N needs integers"},
      {R"([{"repeat": {"N": {"from": -9223372036854775808, "to": 2}}, "each": []}])", "the range of N needs integers"},
      {R"([{"repeat": [{"N": 1}, {"M": 2}], "each": []}])", "every row must bind the same variables"},
      {R"([{"repeat": {"2x": [1]}, "each": []}])", "\"2x\" is not a variable name"},
      {R"([{"repeat": {}, "each": []}])", "\"repeat\" binds variables"},
      {R"([{"repeat": {"a": {"from": 1, "to": 1000}, "b": {"from": 1, "to": 1000}}, "each": []}])",
       "has too many combinations"},
      {R"([{"repeat": {"a": {"from": 1, "to": 100}}, "each": [{"repeat": {"b": {"from": 1, "to": 100}}, "each": [1]}]}])",
       "expands to more than 1000 values"},
      {R"([{"repeat": {"N": ["a"]}, "each": [{"k{N}": 1, "ka": 2}]}])", "the key \"ka\" comes out twice"},
  };
  for (const Case& c : cases) {
    // This marker stays when nothing is thrown, and it fails the prefix check below.
    std::string message = "(expanded)";
    try {
      expand_repeats(parse_json_text(c.text, "t.json"), "t.json", 1000);
    } catch (const SceneError& e) {
      message = e.what();
    }
    EXPECT_EQ(message.rfind("t.json: repeat block: ", 0), 0U) << message;
    EXPECT_NE(message.find(c.says), std::string::npos) << c.text << "\n" << message;
  }
}

// The cap is on what blocks produce: values written out as they stand do not count.
TEST_F(RepeatTest, TheCapCountsOnlyWhatBlocksProduce) {
  // Makes a list of 5001 numbers, five times the cap used in this test.
  std::string plain = "[";
  for (int i = 0; i < 5000; ++i) plain += std::to_string(i) + ",";
  plain += "0]";
  struct Case {
    const char* what;
    std::string text;
    bool refused;
  };
  // The same long list is accepted outside a block and refused inside one, even when the block
  // runs just once. The last row yields no values at all, but its 100 by 100 rounds are still held
  // against the cap, so an empty "each" cannot loop without limit.
  const std::vector<Case> cases = {
      {"a long plain list", R"({"comment": )" + plain + "}", false},
      {"a long plain list beside a small block",
       "[" + plain + R"(, {"repeat": {"N": {"from": 1, "to": 10}}, "each": ["{N}"]}])", false},
      {"a long list repeated", R"([{"repeat": {"N": [1, 2]}, "each": [)" + plain + "]}]", true},
      {"a long list inside a block once", R"([{"repeat": {"N": [1]}, "each": [)" + plain + "]}]", true},
      {"combinations with nothing in each",
       R"([{"repeat": {"a": {"from": 1, "to": 100}},
            "each": [{"repeat": {"b": {"from": 1, "to": 100}}, "each": []}]}])",
       true},
  };
  for (const Case& c : cases) {
    std::string message = "(expanded)";
    try {
      expand_repeats(parse_json_text(c.text, "t.json"), "t.json", 1000);
    } catch (const SceneError& e) {
      message = e.what();
    }
    if (c.refused) {
      EXPECT_EQ(message, "t.json: repeat block: expands to more than 1000 values") << c.what;
    } else {
      EXPECT_EQ(message, "(expanded)") << c.what;
    }
  }
}

// Keys that come out alike are caught however long the object is.
TEST_F(RepeatTest, AKeyThatComesOutTwiceInALongObjectIsNamed) {
  std::string keys;
  for (int i = 1; i <= 40; ++i) keys += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
  // With N as 33 the last key becomes k33, which the forty written keys already hold. Further
  // down, 41 gives a new key and an object of 41.
  const std::string text = R"([{"repeat": {"N": [33]}, "each": [{)" + keys + R"("k{N}": 0}]}])";
  try {
    expand_repeats(parse_json_text(text, "t.json"), "t.json");
    FAIL() << "expanded";
  } catch (const SceneError& e) {
    EXPECT_STREQ(e.what(), "t.json: repeat block: the key \"k33\" comes out twice");
  }
  const Json fine =
      expand_repeats(parse_json_text(R"([{"repeat": {"N": [41]}, "each": [{)" + keys + R"("k{N}": 0}]}])", "t"), "t");
  ASSERT_EQ(fine.at(0).size(), 41U);
  EXPECT_EQ(fine.at(0).items().begin().key(), "k1");  // order as written
  EXPECT_EQ(fine.at(0).back(), 0);
}

}  // namespace
}  // namespace fl::scene_test
