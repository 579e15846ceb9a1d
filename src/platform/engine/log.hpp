#pragma once
// The engine log: one line of text per call, kept in memory in order and
// mirrored to a sink (the console's stderr or a log file) when one is set.

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace fl {

class Log {
 public:
  void write(std::string_view line);

  const std::vector<std::string>& lines() const { return lines_; }
  // Lines written since the previous call (for the console's `log` command).
  std::vector<std::string> take_new();
  std::size_t count(std::string_view line) const;

  // The sink is not owned; nullptr keeps the log in memory only.
  void set_sink(std::FILE* sink) { sink_ = sink; }

 private:
  std::vector<std::string> lines_;
  std::size_t read_up_to_ = 0;
  std::FILE* sink_ = nullptr;
};

}  // namespace fl
