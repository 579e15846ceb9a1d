/*
 * Counts game time down, starts a probe when it has run out, and shows or hides the offline panel
 * by the outcome. The probe runs as a routine, so frames and the countdown go on while the request
 * is pending.
 */
#include "ads/timer_checknet.hpp"

#include "ads/internet_probe.hpp"
#include "ads/net_countdown.hpp"
#include "platform/engine/engine.hpp"

namespace fl {

void Timer_CheckNet::on_frame() {
  if (timeValue > 0.0F) {
    // The probe waits for the frame after the one that reaches 0: with 0.01 s left and a 0.02 s
    // frame the label shows 00:00, and the next frame probes and shows 00:31.
    timeValue -= static_cast<float>(time().delta());
  } else {
    start_routine(CheckInternetConnection());
    timeValue = kProbeEvery;
  }
  DisplayTime(timeValue);
}

Routine Timer_CheckNet::CheckInternetConnection() {
  WebRequest request = send_probe(engine());
  co_await wait_until(request);
  act_on_probe(*this, request, [this] { UINet->show(); }, [this] { UINet->hide(); });
}

void Timer_CheckNet::TryAgin() { start_routine(CheckInternetConnection()); }

void Timer_CheckNet::DisplayTime(float timeToDisplay) { timerText->set_text(NetCountdownText(timeToDisplay).view()); }

}  // namespace fl
