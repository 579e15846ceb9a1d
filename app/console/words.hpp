#pragma once
// Splits a command line into words: blanks separate them, a word in double quotes may hold
// blanks (\" and \\ inside), and a '#' that starts a word starts a comment.

#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"

namespace fl::console {

// Throws Malformed on an unterminated quote or text glued to a closing quote.
std::vector<Args::Word> split_words(std::string_view line);

// The text with what a terminal would not show written out: control bytes and bytes that are
// not UTF-8 as \xNN, invisible characters (zero-width, byte-order mark, non-breaking and
// direction marks) as \uNNNN, and a backslash as \\.
std::string shown_escaped(std::string_view text);

}  // namespace fl::console
