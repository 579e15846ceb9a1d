#pragma once
// The level purchases of one fighter: each of the three levels is bought with
// coins at one of its price steps (Unlock_Level<N>_<k>, k x 1000 coins) or
// with ad tokens (Unlock_Level<N>AD: 3, 8 or 13 tokens).
//
// A purchase tests the copy of the balance that this component took on its
// latest frame, not the balance itself: coins or tokens granted since then do
// not count towards the test, but they stay in the balance the purchase then
// reduces and stores. Nothing tests whether the level, or the one below it,
// was bought already.

#include <array>
#include <cstdint>
#include <string_view>

#include "economy/balance.hpp"
#include "economy/count.hpp"
#include "economy/fwd.hpp"
#include "economy/gobal_cash.hpp"
#include "economy/level_button.hpp"
#include "shared/stored_keys.hpp"
#include "level_panel/unlock_object.hpp"
#include "platform/audio/sound_source.hpp"
#include "platform/engine/clip.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"
#include "platform/settings/settings.hpp"
#include "shared/level_rules.hpp"

namespace fl {

template <Fighter F>
class Unlockables : public Component {
 public:
  // The component of this class created last; never cleared.
  static inline Ref<Unlockables> instance{"instance"};

  // What a frame reads and writes comes first, in the lines fetched ahead of the call.
  // Copies taken every frame; the purchases test them and take their price from them.
  std::int32_t cashValue = 0;
  std::int32_t cashValueLv1 = 0;
  std::int32_t cashValueLv2 = 0;
  std::int32_t cashValueLv3 = 0;

 private:
  std::array<KeptTarget<Button>, 3> level_buttons_;

 public:
  // Each carries a button, pressable while the level's token copy is below its threshold.
  Ref<Object> Level1{"Level1"};
  Ref<Object> Level2{"Level2"};
  Ref<Object> Level3{"Level3"};
  Ref<Object> Start_Level0{"Start_Level0"};
  Ref<Object> Start_Level1{"Start_Level1"};
  Ref<Object> Start_Level2{"Start_Level2"};
  Ref<Object> Start_Level3{"Start_Level3"};
  Ref<Object> Buy_Level1{"Buy_Level1"};
  Ref<Object> Buy_Level2{"Buy_Level2"};
  Ref<Object> Buy_Level3{"Buy_Level3"};
  Ref<Object> Max_Level{"Max_Level"};
  ClipRef UnlockSound{"UnlockSound"};
  ClipRef LockSound{"LockSound"};

  void on_create() { instance = self<Unlockables>(); }
  void on_start() { audioSource = object().template get<SoundSource>(); }

  void on_frame() {
    update_level<1>();
    update_level<2>();
    update_level<3>();
  }

  void Unlock_Level1_5() { buy_with_coins<1, 5>(); }
  void Unlock_Level1_4() { buy_with_coins<1, 4>(); }
  void Unlock_Level1_3() { buy_with_coins<1, 3>(); }
  void Unlock_Level1_2() { buy_with_coins<1, 2>(); }
  void Unlock_Level1_1() { buy_with_coins<1, 1>(); }
  void Unlock_Level1AD() { buy_with_tokens<1>(); }
  void Unlock_Level2_10() { buy_with_coins<2, 10>(); }
  void Unlock_Level2_9() { buy_with_coins<2, 9>(); }
  void Unlock_Level2_8() { buy_with_coins<2, 8>(); }
  void Unlock_Level2_7() { buy_with_coins<2, 7>(); }
  void Unlock_Level2_6() { buy_with_coins<2, 6>(); }
  void Unlock_Level2_5() { buy_with_coins<2, 5>(); }
  void Unlock_Level2_4() { buy_with_coins<2, 4>(); }
  void Unlock_Level2_3() { buy_with_coins<2, 3>(); }
  void Unlock_Level2_2() { buy_with_coins<2, 2>(); }
  void Unlock_Level2_1() { buy_with_coins<2, 1>(); }
  void Unlock_Level2AD() { buy_with_tokens<2>(); }
  void Unlock_Level3_15() { buy_with_coins<3, 15>(); }
  void Unlock_Level3_14() { buy_with_coins<3, 14>(); }
  void Unlock_Level3_13() { buy_with_coins<3, 13>(); }
  void Unlock_Level3_12() { buy_with_coins<3, 12>(); }
  void Unlock_Level3_11() { buy_with_coins<3, 11>(); }
  void Unlock_Level3_10() { buy_with_coins<3, 10>(); }
  void Unlock_Level3_9() { buy_with_coins<3, 9>(); }
  void Unlock_Level3_8() { buy_with_coins<3, 8>(); }
  void Unlock_Level3_7() { buy_with_coins<3, 7>(); }
  void Unlock_Level3_6() { buy_with_coins<3, 6>(); }
  void Unlock_Level3_5() { buy_with_coins<3, 5>(); }
  void Unlock_Level3_4() { buy_with_coins<3, 4>(); }
  void Unlock_Level3_3() { buy_with_coins<3, 3>(); }
  void Unlock_Level3_2() { buy_with_coins<3, 2>(); }
  void Unlock_Level3_1() { buy_with_coins<3, 1>(); }
  void Unlock_Level3AD() { buy_with_tokens<3>(); }

 private:
  Ref<SoundSource> audioSource{this, "audioSource"};

  // The coin purchase of level N at price step K (Unlock_Level<N>_<K>).
  template <Level N, int K>
  void buy_with_coins() {
    static_assert(K >= 1 && K <= price_steps(N), "no such price step");
    purchase<N>(cashValue, GobalCash::balance(), price_of_step(K), LevelKeys<F, N>::coin_marker, price_of_step(K));
  }

  // The token purchase of level N (Unlock_Level<N>AD).
  template <Level N>
  void buy_with_tokens() {
    purchase<N>(plan<N>().token_copy, Count<F, N>::balance(), token_threshold(N), LevelKeys<F, N>::token_marker,
                token_threshold(N));
  }

  // What a purchase of level N switches, and the copy its token purchase tests.
  struct LevelPlan {
    Ref<Object>& level;
    Ref<Object>& buy;    // hidden
    Ref<Object>& next;   // shown: the next buy button, or the badge
    Ref<Object>& below;  // state object hidden
    Ref<Object>& state;  // state object shown
    std::int32_t& token_copy;
  };

  template <Level N>
  LevelPlan plan() {
    if constexpr (N == 1) {
      return {Level1, Buy_Level1, Buy_Level2, Start_Level0, Start_Level1, cashValueLv1};
    } else if constexpr (N == 2) {
      return {Level2, Buy_Level2, Buy_Level3, Start_Level1, Start_Level2, cashValueLv2};
    } else {
      return {Level3, Buy_Level3, Max_Level, Start_Level2, Start_Level3, cashValueLv3};
    }
  }

  template <Level N>
  void update_level() {
    const LevelPlan p = plan<N>();
    cashValue = GobalCash::TotalCash;
    p.token_copy = Count<F, N>::TotalCash;
    set_level_button_pressable(p.level, p.token_copy, token_threshold(N), level_buttons_[N - 1]);
  }

  template <Level N>
  void purchase(std::int32_t& copy, BalanceSlot balance, std::int32_t price, std::string_view marker_key,
                std::int32_t marker_value) {
    const LevelPlan p = plan<N>();
    if (copy < price) {
      p.level->hide();
      audioSource->play_once(LockSound);
      return;
    }
    p.level->show();
    p.buy->hide();
    p.next->show();
    p.below->hide();
    p.state->show();
    copy -= price;  // copy >= price > 0, so this cannot overflow
    change_balance(settings(), balance, -price);
    settings().set_int(marker_key, marker_value);
    UnlockObject<F>::instance.used_by(*this)->Update_Level();
    audioSource->play_once(UnlockSound);
  }
};

}  // namespace fl
