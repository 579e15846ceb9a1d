#pragma once
// The win screen's rewarded video: 2000 coins, a log line and the coin sound,
// then the offer swapped for its "got it" object.

#include <cstdint>

#include "platform/audio/sound_source.hpp"
#include "platform/engine/clip.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

namespace fl {

class RewardCoin_Win : public Component {
 public:
  static constexpr std::int32_t kAmount = 2000;

  Ref<Object> Reward{"Reward"};  // hidden after the grant
  Ref<Object> Get{"Get"};        // shown after the grant
  ClipRef CoinSound{"CoinSound"};

 private:
  // The sound source of this component's own object, looked up before the first frame.
  Ref<SoundSource> audioSource{"audioSource"};

 public:
  void on_start();
  // Just the request: no test of a video being available or already playing.
  void ShowRewardVideo();

 private:
  void VideoCpmplete(bool completed);
};

}  // namespace fl
