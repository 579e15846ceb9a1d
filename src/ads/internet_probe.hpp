#pragma once
// The request of an internet probe, the same in every component that probes:
// one GET of the probe address, judged only by whether it reports an error.
// The routine that sends it owns it: it is cancelled when the routine ends.

#include "ads/probe_address.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/routine.hpp"
#include "platform/web/web.hpp"
#include "platform/web/web_request.hpp"

namespace fl {

inline WebRequest send_probe(const Engine& engine) { return web_package(engine).get(ProbeAddress::url); }

// Game time stops while the phone is offline and runs again after a good probe,
// whatever had set it before.
inline constexpr double kOfflineTimeScale = 0.0;
inline constexpr double kOnlineTimeScale = 1.0;

// What every probe does with its completed request, so the three probing components act alike:
// offline shows the panel, then stops game time; online runs it again, then hides the panel.
// Each writes its log line last. True when online.
template <class ShowPanel, class HidePanel>
bool act_on_probe(const Component& prober, const WebRequest& request, ShowPanel show_panel, HidePanel hide_panel) {
  if (request.error()) {
    show_panel();
    prober.engine().time().set_scale(kOfflineTimeScale);
    prober.log().write("Not_Internet");
    return false;
  }
  prober.engine().time().set_scale(kOnlineTimeScale);
  hide_panel();
  prober.log().write("Internet_OK");
  return true;
}

}  // namespace fl
