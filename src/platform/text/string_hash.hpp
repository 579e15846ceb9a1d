#pragma once
// A hash for maps keyed by std::string that are looked up with a string_view,
// so a look-up never builds a std::string.

#include <cstddef>
#include <functional>
#include <string_view>

namespace fl {

struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

}  // namespace fl
