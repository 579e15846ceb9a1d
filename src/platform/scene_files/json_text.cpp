#include "platform/scene_files/json_text.hpp"

#include <set>
#include <vector>

#include "platform/scene_files/scene_error.hpp"

namespace fl {

namespace {

struct Position {
  std::size_t line = 1;
  std::size_t column = 1;
};

// `byte` counts from 1 and names the last character read.
Position position_of(std::string_view text, std::size_t byte) {
  Position p;
  const std::size_t end = byte == 0 ? 0 : std::min(byte - 1, text.size());
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++p.line;
      p.column = 1;
    } else {
      ++p.column;
    }
  }
  return p;
}

// The parser's own words after its "[json.exception...] parse error at ...: " prefix.
std::string detail_of(const char* what) {
  std::string_view w(what);
  const std::size_t at = w.find("parse error");
  if (at != std::string_view::npos) {
    const std::size_t colon = w.find(": ", at);
    if (colon != std::string_view::npos) return std::string(w.substr(colon + 2));
  }
  return std::string(w);
}

}  // namespace

Json parse_json_text(std::string_view text, std::string_view file) {
  const std::string prefix = std::string(file) + ": ";
  std::vector<std::set<std::string>> keys;  // one set per open object
  auto check = [&](int depth, nlohmann::json::parse_event_t event, Json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    if (depth > kMaxJsonDepth) throw SceneError(prefix + "nested deeper than " + std::to_string(kMaxJsonDepth));
    if (event == Event::object_start) {
      keys.emplace_back();
    } else if (event == Event::object_end) {
      if (!keys.empty()) keys.pop_back();
    } else if (event == Event::key && !keys.empty()) {
      const auto& key = parsed.get_ref<const std::string&>();
      if (!keys.back().insert(key).second)
        throw SceneError(prefix + "the key \"" + key + "\" is given twice in one object");
    }
    return true;
  };
  try {
    return Json::parse(text.begin(), text.end(), check);
  } catch (const Json::parse_error& e) {
    const Position p = position_of(text, e.byte);
    throw SceneError(prefix + "line " + std::to_string(p.line) + ", column " + std::to_string(p.column) +
                     ": malformed JSON: " + detail_of(e.what()));
  } catch (const Json::exception& e) {
    throw SceneError(prefix + "malformed JSON: " + e.what());
  }
}

std::string json_kind(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a bool";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "an integer";
    case Json::value_t::number_float:
      return "a decimal number";
    case Json::value_t::string:
      return "a text";
    case Json::value_t::array:
      return "a list";
    case Json::value_t::object:
      return "an object";
    case Json::value_t::binary:
    case Json::value_t::discarded:
      break;
  }
  return "an unknown value";
}

}  // namespace fl
