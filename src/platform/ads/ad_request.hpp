/*
 * Converts advert request kinds to text names and back through one table indexed by the
 * enumerator's value. Enum, count and table must therefore change together and keep the same
 * order.
 */
#pragma once
// The kinds of advert request, under the names the console and scripts use.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace fl {

enum class AdRequest : std::uint8_t {
  initialise,
  banner_smart_top,
  banner_standard_top,
  hide_banner,
  mrec_bottom_left,
  hide_mrec,
  interstitial,
  app_open,
  rewarded,
};

inline constexpr std::size_t kAdRequestKinds = 9;

inline constexpr std::array<std::string_view, kAdRequestKinds> kAdRequestNames{
    "initialise", "banner-smart-top", "banner-standard-top", "hide-banner", "mrec-bottom-left",
    "hide-mrec",  "interstitial",     "app-open",            "rewarded"};

constexpr std::string_view name(AdRequest kind) { return kAdRequestNames[static_cast<std::size_t>(kind)]; }

// Matches the whole text exactly, case included: "hide-mrec" is found at index 5 and gives
// hide_mrec, while unknown or empty text gives nullopt.
constexpr std::optional<AdRequest> parse_ad_request(std::string_view text) {
  for (std::size_t i = 0; i < kAdRequestKinds; ++i) {
    if (kAdRequestNames[i] == text) return static_cast<AdRequest>(i);
  }
  return std::nullopt;
}

}  // namespace fl
