#pragma once
// The timed gift: it listens to the timer package's clicks. A click on the
// Reward_Gift timer after its time has run out offers a rewarded video that
// pays 1000 coins; a click before writes how long is left to the log.
//
// It registers as the package's one listener before its first frame and never
// removes itself: the package drops the call once this component is gone.

#include <cstdint>

#include "platform/audio/sound_source.hpp"
#include "platform/engine/clip.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"
#include "platform/reward_timer/timer_id.hpp"

namespace fl {

class Reward_Gift_Timer : public Component {
 public:
  static constexpr std::int32_t kAmount = 1000;

  Ref<Object> Reward_UI{"Reward_UI"};  // the gift's panel, hidden after the grant
  ClipRef CoinSound{"CoinSound"};

 private:
  // The sound source of this component's own object, looked up before the first frame.
  Ref<SoundSource> audioSource{"audioSource"};

 public:
  void on_start();

 private:
  void VideoCpmplete(bool completed);
  void RewardButtonClicked(TimerId buttonIDs, bool timeExpired);
};

}  // namespace fl
