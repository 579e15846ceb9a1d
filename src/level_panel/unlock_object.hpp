#pragma once
// A fighter's level panel: shows the level bought for the fighter, 0 to 3,
// from the six level markers in the stored settings. It refreshes before its
// first frame and whenever a purchase calls Update_Level on the live instance;
// it stores nothing and keeps no level of its own beyond what it shows.
//
// The refresh is compiled once in this layer for the thirteen fighters
// (unlock_object.cpp); the purchases link against it.

#include <array>
#include <cstdint>
#include <string_view>

#include "shared/stored_keys.hpp"
#include "level_panel/fwd.hpp"
#include "level_panel/panel_tests.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"
#include "platform/settings/settings.hpp"
#include "platform/ui/label.hpp"
#include "shared/fighter_traits.hpp"

namespace fl {

template <Fighter F>
class UnlockObject : public Component {
 public:
  // The panel of this class created last; never cleared.
  static inline Ref<UnlockObject> instance{"instance"};

  // The values the latest refresh read, per level (the token marker is read last).
  std::int32_t Lv1 = 0;
  std::int32_t Lv2 = 0;
  std::int32_t Lv3 = 0;

  Ref<Object> Bar_Lv1{"Bar_Lv1"};
  Ref<Object> Bar_Lv2{"Bar_Lv2"};
  Ref<Object> Bar_Lv3{"Bar_Lv3"};
  Ref<Object> Start_Level0{"Start_Level0"};
  Ref<Object> Start_Level1{"Start_Level1"};
  Ref<Object> Start_Level2{"Start_Level2"};
  Ref<Object> Start_Level3{"Start_Level3"};
  // Only ever shown by the panel.
  Ref<Object> Buy_Level1{"Buy_Level1"};
  Ref<Object> Buy_Level2{"Buy_Level2"};
  Ref<Object> Buy_Level3{"Buy_Level3"};
  Ref<Object> Max_Level{"Max_Level"};
  Ref<Label> HpText{"HpText"};
  Ref<Label> LevelText{"LevelText"};

  void on_create() { instance = self<UnlockObject>(); }
  void on_start() { Update_Level(); }

  // The refresh: every test in order, with no else and no early exit.
  void Update_Level();

 private:
  static constexpr std::array<std::string_view, 4> kHpTexts{"1000", "1250", "1500",
                                                            FighterTraits<F>::level3_hp_text};
  static constexpr std::array<std::string_view, 4> kLevelTexts{"0", "1", "2", "3"};

  static constexpr std::string_view marker_key(const PanelTest& test) {
    switch (test.level) {
      case 1:
        return test.token_marker ? LevelKeys<F, 1>::token_marker : LevelKeys<F, 1>::coin_marker;
      case 2:
        return test.token_marker ? LevelKeys<F, 2>::token_marker : LevelKeys<F, 2>::coin_marker;
      default:
        return test.token_marker ? LevelKeys<F, 3>::token_marker : LevelKeys<F, 3>::coin_marker;
    }
  }

  std::int32_t& level_field(Level n) { return n == 1 ? Lv1 : (n == 2 ? Lv2 : Lv3); }

  // Eight show-or-hide calls, also for objects already as wanted, then the offer of the
  // next step, then both labels.
  void apply_state(int state);
  Ref<Object>& offer_of(int state);
};

extern template class UnlockObject<Fighter::CH1>;
extern template class UnlockObject<Fighter::CH2>;
extern template class UnlockObject<Fighter::CH3>;
extern template class UnlockObject<Fighter::CH4>;
extern template class UnlockObject<Fighter::CH5>;
extern template class UnlockObject<Fighter::CH6>;
extern template class UnlockObject<Fighter::CH7>;
extern template class UnlockObject<Fighter::CH8>;
extern template class UnlockObject<Fighter::CH9>;
extern template class UnlockObject<Fighter::CH10>;
extern template class UnlockObject<Fighter::CH11>;
extern template class UnlockObject<Fighter::CH12>;
extern template class UnlockObject<Fighter::Boss1>;

}  // namespace fl
