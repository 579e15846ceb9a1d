#include "ads/timer_checknet.hpp"

#include "ads/internet_probe.hpp"
#include "ads/net_countdown.hpp"
#include "platform/engine/engine.hpp"

namespace fl {

void Timer_CheckNet::on_frame() {
  if (timeValue > 0.0F) {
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
  if (request.error()) {
    UINet->show();
    engine().time().set_scale(kOfflineTimeScale);
    log().write("Not_Internet");
    co_return;
  }
  engine().time().set_scale(kOnlineTimeScale);
  UINet->hide();
  log().write("Internet_OK");
}

void Timer_CheckNet::TryAgin() { start_routine(CheckInternetConnection()); }

void Timer_CheckNet::DisplayTime(float timeToDisplay) { timerText->set_text(NetCountdownText(timeToDisplay).view()); }

}  // namespace fl
