#pragma once
// The record of every clip played, so tests and the console can read it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fl {

struct ClipPlay {
  std::string clip;
  std::string source;  // path of the sound source's object
  std::uint64_t frame;
};

class Audio {
 public:
  void record(ClipPlay play) { plays_.push_back(std::move(play)); }
  const std::vector<ClipPlay>& plays() const { return plays_; }
  std::size_t count(std::string_view clip) const;

 private:
  std::vector<ClipPlay> plays_;
};

}  // namespace fl
