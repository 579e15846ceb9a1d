#include "console/words.hpp"

namespace fl::console {

namespace {
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

std::vector<Args::Word> split_words(std::string_view line) {
  std::vector<Args::Word> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (blank(line[i])) {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    Args::Word word;
    if (line[i] == '"') {
      word.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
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
