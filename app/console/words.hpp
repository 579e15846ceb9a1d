#pragma once
// Splits a command line into words: blanks separate them, a word in double quotes may hold
// blanks (\" and \\ inside), and a '#' that starts a word starts a comment.

#include <string_view>
#include <vector>

#include "console/console.hpp"

namespace fl::console {

// Throws Malformed on an unterminated quote or text glued to a closing quote.
std::vector<Args::Word> split_words(std::string_view line);

}  // namespace fl::console
