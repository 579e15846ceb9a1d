/*
 * Turns the words of one command into numbers, yes/no answers and positions in a word list, and
 * throws Malformed with the offending text when a word does not fit. A handler first calls need to
 * settle how many words there are, then reads them by index. The numeric readers share
 * parse_whole, and yes_no goes through choice.
 */
#include <charconv>
#include <cmath>
#include <string>

#include "console/console.hpp"

namespace fl::console {

namespace {
template <class T>
bool parse_whole(const std::string& text, T& value) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first != last && *first == '+') {
    ++first;  // "+5" reads as 5, as a person would write it
    if (first != last && *first == '-') return false;
  }
  auto [end, ec] = std::from_chars(first, last, value);
  // Refuses an empty text, a value out of range for T and trailing characters: "12x" stops at the
  // x, so end is not last.
  return ec == std::errc() && end == last && first != last;
}
}  // namespace

void Args::need(std::size_t min, std::size_t max) const {
  if (words_.size() < min) throw Malformed("too few arguments");
  if (words_.size() > max) throw Malformed("too many arguments (put a text with blanks in double quotes)");
}

std::int32_t Args::int32(std::size_t i) const {
  std::int32_t v = 0;
  if (!parse_whole((*this)[i], v)) throw Malformed("\"" + (*this)[i] + "\" is not a 32-bit integer");
  return v;
}

std::int64_t Args::int64(std::size_t i) const {
  std::int64_t v = 0;
  if (!parse_whole((*this)[i], v)) throw Malformed("\"" + (*this)[i] + "\" is not an integer");
  return v;
}

std::uint64_t Args::count(std::size_t i) const {
  std::uint64_t v = 0;
  if ((*this)[i].starts_with('-') || !parse_whole((*this)[i], v)) {
    throw Malformed("\"" + (*this)[i] + "\" is not a whole number of 0 or more");
  }
  return v;
}

double Args::number(std::size_t i) const {
  // std::from_chars for double is in libstdc++ 12; it takes no leading '+', as parse_whole handles.
  double v = 0.0;
  // from_chars also reads "inf" and "nan"; isfinite turns them away, so the range checks in the
  // handlers never meet a NaN.
  if (!parse_whole((*this)[i], v) || !std::isfinite(v)) throw Malformed("\"" + (*this)[i] + "\" is not a number");
  return v;
}

bool Args::yes_no(std::size_t i) const { return choice(i, {"yes", "no"}) == 0; }

std::size_t Args::choice(std::size_t i, std::initializer_list<std::string_view> words) const {
  std::size_t n = 0;
  std::string list;
  for (std::string_view w : words) {
    // The match is exact, case included. Words passed over are collected in list, which therefore
    // holds them all once the throw is reached.
    if ((*this)[i] == w) return n;
    if (!list.empty()) list += '|';
    list += w;
    ++n;
  }
  throw Malformed("\"" + (*this)[i] + "\" is not one of " + list);
}

}  // namespace fl::console
