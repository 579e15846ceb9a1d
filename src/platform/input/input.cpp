/*
 * Keeps held keys, buttons and axis values by name for polling. end_frame must come after the
 * frame's readers, since it forgets new presses and releases tapped keys.
 */
#include "platform/input/input.hpp"

namespace fl {

float Input::axis_raw(std::string_view axis) const {
  auto it = axes_.find(axis);
  return it != axes_.end() ? it->second : 0.0F;
}

void Input::key_down(std::string_view key) {
  // Checked before the key joins held_, so repeating key_down on a held key is no new press.
  if (!held_.contains(key)) went_down_.emplace(key);
  held_.emplace(key);
}

void Input::key_up(std::string_view key) {
  if (auto it = held_.find(key); it != held_.end()) held_.erase(it);
}

void Input::key_tap(std::string_view key) {
  key_down(key);
  tapped_.emplace(key);
}

void Input::button_up(std::string_view button) {
  if (auto it = buttons_.find(button); it != buttons_.end()) buttons_.erase(it);
}

void Input::set_axis(std::string_view axis, float value) {
  if (auto it = axes_.find(axis); it != axes_.end()) {
    it->second = value;
  } else {
    axes_.emplace(std::string(axis), value);
  }
}

void Input::end_frame() {
  went_down_.clear();
  for (const std::string& key : tapped_) key_up(key);
  tapped_.clear();
}

}  // namespace fl
