#pragma once
// The numbers of the three upgrade levels: how many coin price steps each has
// and how many ad tokens buy it outright.

#include <cstdint>

#include "shared/fighter.hpp"

namespace fl {

// One coin price step: step k of a level costs k x 1000 coins.
inline constexpr std::int32_t kCoinsPerPriceStep = 1000;

// S: the price steps of a level, 5, 10 or 15; also the buttons of its ad-token counter.
constexpr int price_steps(Level n) { return 5 * n; }

// T: the ad tokens that buy a level, 3, 8 or 13.
constexpr std::int32_t token_threshold(Level n) { return 5 * n - 2; }

constexpr std::int32_t price_of_step(int k) { return k * kCoinsPerPriceStep; }

static_assert(price_steps(1) == 5 && price_steps(2) == 10 && price_steps(3) == 15);
static_assert(token_threshold(1) == 3 && token_threshold(2) == 8 && token_threshold(3) == 13);

}  // namespace fl
