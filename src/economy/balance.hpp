#pragma once
// The one rule for changing a balance: the coin balance (GobalCash::TotalCash)
// or an ad-token count (Count_<F>_Level<N>::TotalCash). Every writer of a
// balance goes through change_balance:
//
//   change_balance(settings(), GobalCash::balance(), 250);          // a coin grant
//   change_balance(settings(), Count_CH1_Level1::balance(), 1);     // one ad token
//   change_balance(settings(), GobalCash::balance(), -price);       // a purchase
//
// It reads the static as it is at that moment, adds in 32-bit signed arithmetic,
// writes the static and at once stores the same value under the balance's key,
// so whatever the caller does next comes after the store. A result beyond the
// int32 range is held at the bound rather than wrapped.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "platform/settings/settings.hpp"

namespace fl {

// A balance: its static and the key it is stored under.
struct BalanceSlot {
  std::int32_t* value;
  std::string_view key;
};

constexpr std::int32_t saturating_add(std::int32_t a, std::int32_t b) {
  const std::int64_t sum = std::int64_t{a} + std::int64_t{b};
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// Returns the new balance.
inline std::int32_t change_balance(Settings& settings, BalanceSlot balance, std::int32_t amount) {
  const std::int32_t result = saturating_add(*balance.value, amount);
  *balance.value = result;
  settings.set_int(balance.key, result);
  return result;
}

}  // namespace fl
