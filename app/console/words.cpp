/*
 * Holds two separate scanners: one splits a command line into words and notes which were quoted,
 * the other rewrites text so that hidden characters can be seen. Both walk the bytes by index, and
 * each branch must move the index forward or the loop would not end.
 */
#include "console/words.hpp"

#include <cstdint>
#include <cstdio>

namespace fl::console {

namespace {
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool invisible(std::uint32_t c) {
  return c == 0x00A0 || c == 0x00AD || c == 0x061C || c == 0x180E || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x2028 && c <= 0x202F) || (c >= 0x2060 && c <= 0x206F) || c == 0x3000 || c == 0xFEFF ||
         (c >= 0x0080 && c <= 0x009F);
}

// The length of the well-formed UTF-8 sequence at the start of `s` and its code point; 0 when
// it is not one.
std::size_t utf8_at(std::string_view s, std::uint32_t& code) {
  const auto b0 = static_cast<unsigned char>(s[0]);
  // C0, C1 and F5 upwards never start a valid sequence, and neither does a continuation byte, so
  // all give 0.
  std::size_t n = b0 >= 0xF0 && b0 <= 0xF4 ? 4 : b0 >= 0xE0 && b0 <= 0xEF ? 3 : b0 >= 0xC2 && b0 <= 0xDF ? 2 : 0;
  if (n == 0 || s.size() < n) return 0;
  // The mask keeps the lead byte's payload bits. For C3 A9, n is 2 and the mask 1F, leaving 3; the
  // loop then makes (3 << 6) | 29 hex, which is E9.
  code = b0 & (0x7F >> n);
  for (std::size_t i = 1; i < n; ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if ((b & 0xC0) != 0x80) return 0;
    code = (code << 6) | (b & 0x3F);
  }
  // Two-byte overlong forms need no test, since C0 and C1 were refused above.
  const bool overlong = (n == 3 && code < 0x800) || (n == 4 && code < 0x10000);
  if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

std::string shown_escaped(std::string_view text) {
  std::string out;
  char buffer[12];
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b == '\\') {
      out += "\\\\";
      ++i;
    } else if (b < 0x20 || b == 0x7F) {
      std::snprintf(buffer, sizeof buffer, "\\x%02X", b);
      out += buffer;
      ++i;
    } else if (b < 0x80) {
      out.push_back(static_cast<char>(b));
      ++i;
    } else {
      std::uint32_t code = 0;
      const std::size_t n = utf8_at(text.substr(i), code);
      if (n == 0) {
        std::snprintf(buffer, sizeof buffer, "\\x%02X", b);
        out += buffer;
        // Only one byte is skipped, so a valid character right after a bad byte is still
        // recognised.
        ++i;
      } else if (invisible(code)) {
        // Every code that invisible accepts fits in four hex digits.
        std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(code));
        out += buffer;
        i += n;
      } else {
        out.append(text.substr(i, n));
        i += n;
      }
    }
  }
  return out;
}

std::vector<Args::Word> split_words(std::string_view line) {
  std::vector<Args::Word> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (blank(line[i])) {
      ++i;
      continue;
    }
    // This is reached only at the start of a word, so a#b keeps its '#'.
    if (line[i] == '#') break;
    Args::Word word;
    if (line[i] == '"') {
      // The flag also marks "" as a real, empty word.
      word.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // Other backslashes stand for themselves: \n in quotes stays two characters.
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          word.text.push_back(line[i++]);
        } else {
          word.text.push_back(c);
        }
      }
      if (!closed) throw Malformed("a quoted text is not closed");
      if (i < line.size() && !blank(line[i])) throw Malformed("a closing quote must end its word");
    } else {
      while (i < line.size() && !blank(line[i])) word.text.push_back(line[i++]);
    }
    words.push_back(std::move(word));
  }
  return words;
}

}  // namespace fl::console
