#pragma once
// The decimal text of an int32 in a buffer on the stack, for labels set every
// frame: digits only, a minus sign in front of a negative value, no allocation.

#include <charconv>
#include <cstdint>
#include <string_view>

namespace fl {

class DecimalText {
 public:
  explicit DecimalText(std::int32_t value) {
    const auto result = std::to_chars(chars_, chars_ + sizeof chars_, value);
    size_ = static_cast<std::size_t>(result.ptr - chars_);
  }
  std::string_view view() const { return {chars_, size_}; }

 private:
  char chars_[12];  // "-2147483648" has 11
  std::size_t size_ = 0;
};

}  // namespace fl
