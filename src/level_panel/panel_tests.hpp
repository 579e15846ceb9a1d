#pragma once
// The panel's refresh: 34 tests, each on one level marker, run in this order.
// Every test reads its key again and none looks at another's outcome, so a
// refresh of markers that disagree applies each matching state in turn.

#include <array>
#include <cstddef>
#include <cstdint>

#include "shared/fighter.hpp"
#include "shared/level_rules.hpp"

namespace fl {

struct PanelTest {
  Level level;            // the marker's level, and the field (Lv1..Lv3) that takes the value read
  bool token_marker;      // reads "<F>Lv<N>AD" rather than "<F>Lv<N>"
  std::int32_t compared;  // the value that applies the state, by exact equality
  int display_state;      // 0..3
};

inline constexpr std::size_t kPanelTestCount = 34;

constexpr std::array<PanelTest, kPanelTestCount> build_panel_tests() {
  std::array<PanelTest, kPanelTestCount> tests{};
  std::size_t i = 0;
  tests.at(i++) = {1, false, 0, 0};  // the only test of level 0: level 1 has no coin marker
  for (Level n : kLevels) {
    for (int k = price_steps(n); k >= 1; --k) tests.at(i++) = {n, false, price_of_step(k), n};
    tests.at(i++) = {n, true, token_threshold(n), n};
  }
  return tests;
}

inline constexpr std::array<PanelTest, kPanelTestCount> kPanelTests = build_panel_tests();

static_assert(kPanelTests[1].compared == 5000 && kPanelTests[6].token_marker && kPanelTests[6].compared == 3);
static_assert(kPanelTests[7].compared == 10000 && kPanelTests[18].compared == 15000);
static_assert(kPanelTests[33].token_marker && kPanelTests[33].compared == 13 && kPanelTests[33].display_state == 3);

}  // namespace fl
