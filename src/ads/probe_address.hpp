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

// The probe asks plain HTTP only: "http://" and something after it.
inline bool is_plain_http(std::string_view address) {
  constexpr std::string_view scheme = "http://";
  return address.size() > scheme.size() && address.substr(0, scheme.size()) == scheme;
}

inline std::string refused_probe_address(std::string_view address) {
  return "--probe-url \"" + std::string(address) + "\": the probe asks plain http:// addresses only";
}

}  // namespace fl
