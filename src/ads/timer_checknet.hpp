#pragma once
// An internet probe on a countdown of game time: it probes each time the
// countdown has run out and starts again from 30 s, and shows what is left in
// a label every frame. While game time stands still (offline) the countdown
// stands still too. TryAgin probes at once and leaves the countdown alone.

#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/routine.hpp"
#include "platform/ui/label.hpp"

namespace fl {

class Timer_CheckNet : public Component {
 public:
  static constexpr float kFirstProbeAfter = 90.0F;  // seconds of game time, unless the scene says otherwise
  static constexpr float kProbeEvery = 30.0F;

  float timeValue = kFirstProbeAfter;
  Ref<Label> timerText{"timerText"};
  // The offline panel.
  Ref<Object> UINet{"UINet"};

  void on_frame();
  Routine CheckInternetConnection();
  void TryAgin();

 private:
  void DisplayTime(float timeToDisplay);
};

}  // namespace fl
