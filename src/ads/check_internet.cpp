/*
 * Probes the internet in a routine and lets act_on_probe switch the panel, the retry button and
 * game time together.
 */
#include "ads/check_internet.hpp"

#include "ads/internet_probe.hpp"
#include "platform/engine/engine.hpp"

namespace fl {

void CheckInternet::on_start() { start_routine(CheckInternetConnection()); }

Routine CheckInternet::CheckInternetConnection() {
  WebRequest request = send_probe(engine());
  co_await wait_until(request);
  // The returned online flag is dropped because nothing here depends on it after the callbacks.
  act_on_probe(
      *this, request,
      [this] {
        UI_CheckNet->show();
        tryAgainButton->object().show();
      },
      [this] {
        UI_CheckNet->hide();
        tryAgainButton->object().hide();
      });
}

void CheckInternet::TryAgin() { start_routine(CheckInternetConnection()); }

}  // namespace fl
