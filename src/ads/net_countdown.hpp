#pragma once
// The countdown to the next internet probe as "MM:SS", in single precision as
// the game has always shown it: a value above 0 is shown one second up (so
// 30 s shows 00:31), 0 and below show 00:00, and minutes are not folded into
// hours (half a second short of an hour shows 60:00).

#include <cstddef>
#include <string_view>

namespace fl {

class NetCountdownText {
 public:
  explicit NetCountdownText(float seconds);
  std::string_view view() const { return {chars_, size_}; }

 private:
  void append_two_digits(int value);

  char chars_[16];  // "2147483647:59"
  std::size_t size_ = 0;
};

}  // namespace fl
