#include "ads/check_internet.hpp"

#include "ads/internet_probe.hpp"
#include "platform/engine/engine.hpp"

namespace fl {

void CheckInternet::on_start() { start_routine(CheckInternetConnection()); }

Routine CheckInternet::CheckInternetConnection() {
  WebRequest request = send_probe(engine());
  co_await wait_until(request);
  if (request.error()) {
    UI_CheckNet->show();
    tryAgainButton->object().show();
    engine().time().set_scale(kOfflineTimeScale);
    log().write("Not_Internet");
    co_return;
  }
  engine().time().set_scale(kOnlineTimeScale);
  UI_CheckNet->hide();
  tryAgainButton->object().hide();
  log().write("Internet_OK");
}

void CheckInternet::TryAgin() { start_routine(CheckInternetConnection()); }

}  // namespace fl
