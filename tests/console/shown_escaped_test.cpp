// What the console shows of a word a person typed: nothing a terminal hides.

#include <gtest/gtest.h>

#include <string>

#include "console/words.hpp"

namespace fl::console {
namespace {

TEST(ShownEscaped, WritesOutWhatATerminalWouldNotShow) {
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"show", "show"},
      {"caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9 \xE2\x82\xAC"},  // visible letters stay as they are
      {"sh\xE2\x80\x8Bow", "sh\\u200Bow"},                        // zero-width space
      {"\xEF\xBB\xBFshow", "\\uFEFFshow"},                        // byte-order mark
      {"a\xC2\xA0z", "a\\u00A0z"},                                // non-breaking space
      {"\xE2\x80\xAEwohs", "\\u202Ewohs"},                        // right-to-left override
      {std::string("a\0b\x01\x7F", 5), "a\\x00b\\x01\\x7F"},
      {"\xFF\xC3", "\\xFF\\xC3"},                                 // not UTF-8, and cut short
      {"\xE0\x80\xAF", "\\xE0\\x80\\xAF"},                        // overlong
      {"back\\slash", "back\\\\slash"},
  };
  for (const auto& c : cases) EXPECT_EQ(shown_escaped(c.in), c.out) << c.out;
}

}  // namespace
}  // namespace fl::console
