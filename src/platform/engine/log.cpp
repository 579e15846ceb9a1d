/*
 * Appends lines to memory, echoes them to an optional sink, and hands out unread ones once.
 */
#include "platform/engine/log.hpp"

#include <algorithm>

namespace fl {

void Log::write(std::string_view line) {
  lines_.emplace_back(line);
  if (sink_ != nullptr) {
    std::fwrite(line.data(), 1, line.size(), sink_);
    std::fputc('\n', sink_);
    std::fflush(sink_);
  }
}

std::vector<std::string> Log::take_new() {
  // With 5 lines and read_up_to_ at 3, this copies the last two; an immediate second call returns
  // none.
  std::vector<std::string> out(lines_.begin() + static_cast<std::ptrdiff_t>(read_up_to_), lines_.end());
  read_up_to_ = lines_.size();
  return out;
}

std::size_t Log::count(std::string_view line) const {
  return static_cast<std::size_t>(std::count(lines_.begin(), lines_.end(), line));
}

}  // namespace fl
