/*
 * Builds the document from the parser's events, so that a repeated key or too deep a nesting is
 * refused as soon as it is read. A key event picks the member that the next value fills, a start
 * event places a container and pushes it on the stack of open ones, and an end event pops it.
 * MemberAppender does the key check and can also be used by code that builds objects without a
 * parser.
 */
#include "platform/scene_files/json_text.hpp"

#include <optional>
#include <utility>
#include <vector>

#include "platform/scene_files/scene_error.hpp"

namespace fl {

namespace {

// Up to this many members a search of the object itself is quicker than a hash set.
constexpr std::size_t kScannedMembers = 16;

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
  // The parser's own position is cut off because parse_error writes one. An exception of another
  // kind, such as a number overflow, has no such prefix and keeps its whole text.
  const std::size_t at = w.find("parse error");
  if (at != std::string_view::npos) {
    const std::size_t colon = w.find(": ", at);
    if (colon != std::string_view::npos) return std::string(w.substr(colon + 2));
  }
  return std::string(w);
}

// Builds the document from the parser's events, with the checks on keys and depth.
class TreeBuilder {
 public:
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  TreeBuilder(std::string_view text, std::string_view file) : text_(text), prefix_(std::string(file) + ": ") {
    open_.reserve(kMaxJsonDepth);
  }

  bool null() { return put(nullptr); }
  bool boolean(bool value) { return put(value); }
  bool number_integer(number_integer_t value) { return put(value); }
  bool number_unsigned(number_unsigned_t value) { return put(value); }
  bool number_float(number_float_t value, const string_t& /*as written*/) { return put(value); }
  bool string(string_t& value) { return put(std::move(value)); }
  bool binary(binary_t& value) { return put(Json::binary(std::move(value))); }

  bool start_object(std::size_t /*size unknown*/) { return open(Json::value_t::object); }
  bool start_array(std::size_t /*size unknown*/) { return open(Json::value_t::array); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }

  bool key(string_t& key) {
    // member_ is needed only until the next value is placed. Keys of a nested object may overwrite
    // it, since that object is in the tree by then and the outer one gets a new key before its
    // next value.
    member_ = open_.back().members->add(std::move(key));
    // add() leaves a refused key unmoved, so the message can still quote it.
    if (member_ == nullptr) throw SceneError(prefix_ + "the key \"" + key + "\" is given twice in one object");
    return true;
  }

  // Throws instead of returning false, so a half-built document cannot reach take().
  bool parse_error(std::size_t byte, const std::string& /*token*/, const Json::exception& e) {
    const Position p = position_of(text_, byte);
    throw SceneError(prefix_ + "line " + std::to_string(p.line) + ", column " + std::to_string(p.column) +
                     ": malformed JSON: " + detail_of(e.what()));
  }

  Json take() { return std::move(root_); }

 private:
  struct Open {
    Json* value;
    std::optional<MemberAppender> members;  // an object's
  };

  // Where the next value goes: the root, the end of the open list, or the member just keyed.
  template <class Value>
  Json* place(Value&& value) {
    if (open_.empty()) {
      root_ = Json(std::forward<Value>(value));
      return &root_;
    }
    Json& container = *open_.back().value;
    if (container.is_array()) {
      container.get_ref<Json::array_t&>().emplace_back(std::forward<Value>(value));
      return &container.get_ref<Json::array_t&>().back();
    }
    *member_ = Json(std::forward<Value>(value));
    return member_;
  }

  template <class Value>
  bool put(Value&& value) {
    place(std::forward<Value>(value));
    return true;
  }

  bool open(Json::value_t kind) {
    // Tested before the container is placed: 64 may be open at once, and the 65th is refused.
    if (open_.size() >= static_cast<std::size_t>(kMaxJsonDepth))
      throw SceneError(prefix_ + "nested deeper than " + std::to_string(kMaxJsonDepth));
    Json* container = place(kind);
    open_.push_back({container, std::nullopt});
    // The appender points into the object at its place in the tree, so it can be made only after
    // place().
    if (kind == Json::value_t::object) open_.back().members.emplace(*container);
    return true;
  }

  bool close() {
    open_.pop_back();
    return true;
  }

  std::string_view text_;
  std::string prefix_;
  Json root_;
  std::vector<Open> open_;  // a container stays put while it is open: only its last member grows
  Json* member_ = nullptr;
};

}  // namespace

Json* MemberAppender::add(std::string&& key) {
  // An empty set means the object is still short, and its members are compared one by one. On the
  // 17th key the set takes the sixteen present and the new one; from then on one insert both
  // checks and records.
  if (seen_.empty()) {
    for (const auto& member : *members_) {
      if (member.first == key) return nullptr;
    }
    if (members_->size() >= kScannedMembers) {
      for (const auto& member : *members_) seen_.insert(member.first);
      seen_.insert(key);
    }
  } else if (!seen_.insert(key).second) {
    return nullptr;
  }
  // Appends without the library's own search, which the checks above have made needless.
  members_->emplace_back(std::move(key), nullptr);
  return &members_->back().second;
}

Json parse_json_text(std::string_view text, std::string_view file) {
  TreeBuilder builder(text, file);
  try {
    Json::sax_parse(text.begin(), text.end(), &builder);
  } catch (const Json::exception& e) {
    throw SceneError(std::string(file) + ": malformed JSON: " + e.what());
  }
  return builder.take();
}

std::string json_kind(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a bool";
    case Json::value_t::number_integer:
    // The parser stores 5 as unsigned and -5 as signed; both read as the same kind to a person.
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
    // Neither kind comes from parsing JSON text.
    case Json::value_t::binary:
    case Json::value_t::discarded:
      break;
  }
  return "an unknown value";
}

}  // namespace fl
