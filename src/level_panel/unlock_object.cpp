/*
 * Turns stored level markers into what the panel shows: the refresh walks the test table, and each
 * match applies a complete display state. The bodies live here rather than in the header, so the
 * instantiations at the end provide the code other files link to.
 */
#include "level_panel/unlock_object.hpp"

namespace fl {

template <Fighter F>
void UnlockObject<F>::Update_Level() {
  for (const PanelTest& test : kPanelTests) {
    const std::int32_t value = settings().get_int(marker_key(test));
    level_field(test.level) = value;
    // A later match overrides the bars and labels of an earlier one: level 1 at 3000 and level 2
    // at 7000 apply state 1, then 2, ending with HpText at 1500.
    if (value == test.compared) apply_state(test.display_state);
  }
}

template <Fighter F>
void UnlockObject<F>::apply_state(int state) {
  Start_Level0->set_active(state == 0);
  Start_Level1->set_active(state == 1);
  Start_Level2->set_active(state == 2);
  Start_Level3->set_active(state == 3);
  Bar_Lv1->set_active(state >= 1);
  Bar_Lv2->set_active(state >= 2);
  Bar_Lv3->set_active(state >= 3);
  offer_of(state)->show();
  // The state indexes two four-entry tables, so it must stay within 0 to 3.
  const auto s = static_cast<std::size_t>(state);
  HpText->set_text(kHpTexts[s]);
  LevelText->set_text(kLevelTexts[s]);
}

template <Fighter F>
Ref<Object>& UnlockObject<F>::offer_of(int state) {
  switch (state) {
    case 0:
      return Buy_Level1;
    case 1:
      return Buy_Level2;
    case 2:
      return Buy_Level3;
    default:
      return Max_Level;
  }
}

// This list must match the extern declarations in the header; a fighter missing here would fail to
// link.
template class UnlockObject<Fighter::CH1>;
template class UnlockObject<Fighter::CH2>;
template class UnlockObject<Fighter::CH3>;
template class UnlockObject<Fighter::CH4>;
template class UnlockObject<Fighter::CH5>;
template class UnlockObject<Fighter::CH6>;
template class UnlockObject<Fighter::CH7>;
template class UnlockObject<Fighter::CH8>;
template class UnlockObject<Fighter::CH9>;
template class UnlockObject<Fighter::CH10>;
template class UnlockObject<Fighter::CH11>;
template class UnlockObject<Fighter::CH12>;
template class UnlockObject<Fighter::Boss1>;

}  // namespace fl
