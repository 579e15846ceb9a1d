#pragma once
// Reads the JSON of a scene or build order file, keeping the order of keys as written.
// Beyond JSON itself it refuses a key given twice in one object and nesting deeper than
// kMaxJsonDepth, so that no later walk over the document can run out of stack. Reading
// takes time linear in the text, however long one list or object is.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_set>

namespace fl {

using Json = nlohmann::ordered_json;

inline constexpr int kMaxJsonDepth = 64;

// Throws SceneError "FILE: line L, column C: malformed JSON: ..." and the like.
Json parse_json_text(std::string_view text, std::string_view file);

// The kind of a value as a person would name it: "an integer", "a text", ...
std::string json_kind(const Json& value);

// Adds members to one JSON object, refusing a key it has already. The ordered object's own
// insert searches its members from the first each time; this keeps a long object linear.
class MemberAppender {
 public:
  // `object` must be a JSON object and outlive the appender; nothing else may add to it meanwhile.
  explicit MemberAppender(Json& object) : members_(&object.get_ref<Json::object_t&>()) {}

  // The new member's value (null), valid until the next member is added; nullptr, with `key`
  // left as it was, when the object has that key already.
  Json* add(std::string&& key);

 private:
  Json::object_t* members_;
  std::unordered_set<std::string> seen_;  // filled only once the object is past a few members
};

}  // namespace fl
