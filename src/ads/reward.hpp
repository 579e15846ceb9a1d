#pragma once
// The rewarded-ad button of one fighter level. A video watched to the end earns
// the level one ad token, offers the fighter's token purchase of the level, and
// starts a cooldown (four hours unless the scene says otherwise) during which
// the button of this component's own object is not pressable and the label
// counts down.
//
// The cooldown runs on the local clock from a start held in memory only: a
// component created afresh is ready at once. The start is also written under
// "LastButtonOpen", which nothing reads back.
//
// The frame looks at nothing but whether the button can be pressed: while it
// can, no clock is read and no label is written; while it cannot, the label
// counts down until the cooldown has run out, and then the button is made
// pressable again, whoever had made it not pressable.

#include <charconv>
#include <cstdint>

#include "ads/cooldown.hpp"
#include "ads/fwd.hpp"
#include "economy/balance.hpp"
#include "economy/count.hpp"
#include "shared/stored_keys.hpp"
#include "economy/unlockables.hpp"
#include "platform/ads/ads.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/steady_marks.hpp"
#include "platform/engine/time.hpp"
#include "platform/settings/settings.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/label.hpp"

namespace fl {

template <Fighter F, Level N>
class Reward : public Component {
  static_assert(N >= 1 && N <= 3, "levels are 1, 2 and 3");

  // The button as last found: what a frame reads, first in the component.
  KeptTarget<Button> kept_button_;

 public:
  // The button of this component's own object, looked up before the first frame.
  Ref<Button> chestButton{"chestButton"};

 private:
  // Local ticks at the start of the latest cooldown; 0 until one starts.
  std::uint64_t lastChestOpen = 0;

 public:
  // Length of the cooldown in milliseconds, usually four hours.
  float msToWait = kDefaultCooldownMs;
  Ref<Label> chestTimer{"chestTimer"};
  // The watch-an-advert panel of this fighter level.
  Ref<Object> UI_WatchAD{"UI_WatchAD"};

  void on_start() {
    chestButton = object().template get<Button>();
    if (!IsChestReady()) chestButton->set_pressable(false);
  }

  // No test of the cooldown or of a video already playing: the package decides.
  void ShowRewardVideo() {
    ads_package(engine()).show_rewarded_video(VideoCallback::to<&Reward::VideoCpmplete>(*this));
  }

  void Show_UI_AD() { UI_WatchAD->show(); }
  void Cancel_UI_AD() { UI_WatchAD->hide(); }

  void on_frame() {
    Button& button = kept_button_.get(chestButton);
    if (button.effectively_pressable()) return;
    if (IsChestReady()) {
      button.set_pressable(true);
    } else {
      TimerScript();
    }
  }

  void TimerScript() {
    const float left = cooldown_seconds_left(time().local_ticks(), lastChestOpen, msToWait);
    chestTimer->set_text(CountdownText(left).view());
  }

  void ButtonClick() {
    lastChestOpen = static_cast<std::uint64_t>(time().local_ticks());
    char digits[20];  // 2^64 - 1 has 20 digits
    const auto r = std::to_chars(digits, digits + sizeof digits, lastChestOpen);
    settings().set_text(keys::kLastButtonOpen, std::string_view(digits, static_cast<std::size_t>(r.ptr - digits)));
    chestButton->set_pressable(false);
  }

 private:
  void VideoCpmplete(bool completed) {
    if (!completed) return;
    change_balance(settings(), Count<F, N>::balance(), 1);
    unlock_with_tokens(*Unlockables<F>::instance.used_by(*this));
    UI_WatchAD->hide();
    ButtonClick();
  }

  // Exactly 0 seconds left is not ready yet.
  bool IsChestReady() {
    if (cooldown_seconds_left(time().local_ticks(), lastChestOpen, msToWait) < 0.0F) {
      chestTimer->set_text("");
      return true;
    }
    return false;
  }

  static void unlock_with_tokens(Unlockables<F>& purchases) {
    if constexpr (N == 1) {
      purchases.Unlock_Level1AD();
    } else if constexpr (N == 2) {
      purchases.Unlock_Level2AD();
    } else {
      purchases.Unlock_Level3AD();
    }
  }
};

}  // namespace fl
