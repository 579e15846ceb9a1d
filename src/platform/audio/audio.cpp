/*
 * Counts plays by exact clip name, scanning the whole record each time.
 */
#include "platform/audio/audio.hpp"

namespace fl {

std::size_t Audio::count(std::string_view clip) const {
  std::size_t n = 0;
  for (const ClipPlay& p : plays_) n += p.clip == clip ? 1U : 0U;
  return n;
}

}  // namespace fl
