#pragma once
// Input as the camera reads it: keys, named buttons, axes and the cursor
// lock. Set from outside (console, tests); "went down" lasts one frame.

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/text/string_hash.hpp"

namespace fl {

class Input {
 public:
  bool key_held(std::string_view key) const { return held_.contains(key); }
  bool key_went_down(std::string_view key) const { return went_down_.contains(key); }
  bool button_held(std::string_view button) const { return buttons_.contains(button); }
  float axis_raw(std::string_view axis) const;
  bool cursor_locked() const { return cursor_locked_; }
  void set_cursor_locked(bool locked) { cursor_locked_ = locked; }

  void key_down(std::string_view key);
  void key_up(std::string_view key);
  // Down for the next frame only.
  void key_tap(std::string_view key);
  void button_down(std::string_view button) { buttons_.emplace(button); }
  void button_up(std::string_view button);
  void set_axis(std::string_view axis, float value);

  // Called by the engine when a frame ends.
  void end_frame();

 private:
  using Names = std::unordered_set<std::string, StringHash, std::equal_to<>>;
  Names held_, went_down_, tapped_, buttons_;
  std::unordered_map<std::string, float, StringHash, std::equal_to<>> axes_;
  bool cursor_locked_ = false;
};

}  // namespace fl
