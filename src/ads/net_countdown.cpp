#include "ads/net_countdown.hpp"

#include <charconv>
#include <cmath>

#include "ads/cooldown.hpp"

namespace fl {

NetCountdownText::NetCountdownText(float seconds) {
  float t = seconds;
  if (t < 0.0F) t = 0.0F;
  if (t > 0.0F) t += 1.0F;
  // Whole minutes held within the int32 range (a scene may give any float).
  append_two_digits(truncate_to_int32(std::floor(t / 60.0F)));
  chars_[size_++] = ':';
  append_two_digits(truncate_to_int32(std::floor(std::fmod(t, 60.0F))));
}

void NetCountdownText::append_two_digits(int value) {
  if (value >= 0 && value < 10) chars_[size_++] = '0';
  const auto r = std::to_chars(chars_ + size_, chars_ + sizeof chars_, value);
  size_ = static_cast<std::size_t>(r.ptr - chars_);
}

}  // namespace fl
