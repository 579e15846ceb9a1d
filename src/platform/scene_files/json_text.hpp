#pragma once
// Reads the JSON of a scene or build order file, keeping the order of keys as written.
// Beyond JSON itself it refuses a key given twice in one object and nesting deeper than
// kMaxDepth, so that no later walk over the document can run out of stack.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace fl {

using Json = nlohmann::ordered_json;

inline constexpr int kMaxJsonDepth = 64;

// Throws SceneError "FILE: line L, column C: malformed JSON: ..." and the like.
Json parse_json_text(std::string_view text, std::string_view file);

// The kind of a value as a person would name it: "an integer", "a text", ...
std::string json_kind(const Json& value);

}  // namespace fl
