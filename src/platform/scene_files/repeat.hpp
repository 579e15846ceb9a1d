#pragma once
// Repeat blocks: a structure written once for many fighters, levels or steps.
//
// Any element of any list may be a repeat block:
//   {"repeat": {"F": ["CH1", "CH2"], "N": {"from": 1, "to": 3}}, "each": [ ...items... ]}
// which stands for its items once per combination of the variables (the first one outermost),
// with "{F}" and "{N}" replaced in every key and text inside them. A text that is exactly one
// placeholder takes the variable's value itself, so "{N}" can be an integer field's value.
// "repeat" may also be a list of rows, each binding its variables together:
//   {"repeat": [{"N": 1, "S": 5}, {"N": 2, "S": 10}], "each": [...]}
// Blocks nest; an inner block sees the outer variables, also in its own ranges.

#include <string_view>

#include "platform/scene_files/json_text.hpp"

namespace fl {

// Values that the repeat blocks of one document produce (every text, number, list and object
// written out of a block counts one, and so does every combination of a block's variables),
// so that a runaway product of repeats is an error rather than all of memory. What stands
// outside every block is not counted: the file's own size bounds it.
inline constexpr std::size_t kMaxRepeatValues = 2'000'000;

// The document with every repeat block replaced by its expansion. Throws SceneError.
Json expand_repeats(Json document, std::string_view file, std::size_t max_values = kMaxRepeatValues);

}  // namespace fl
