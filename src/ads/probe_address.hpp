#pragma once
// The address every internet probe asks: a fixed public page over plain HTTP.
// The console's --probe-url replaces it for a run (a local server in place of
// the internet).

#include <string>
#include <string_view>

namespace fl {

inline constexpr std::string_view kDefaultProbeAddress = "http://example.com/";

struct ProbeAddress {
  static inline std::string url{kDefaultProbeAddress};
};

}  // namespace fl
