#pragma once
// The request of an internet probe, the same in every component that probes:
// one GET of the probe address, judged only by whether it reports an error.
// The routine that sends it owns it: it is cancelled when the routine ends.

#include "ads/probe_address.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/routine.hpp"
#include "platform/web/web.hpp"
#include "platform/web/web_request.hpp"

namespace fl {

inline WebRequest send_probe(const Engine& engine) { return web_package(engine).get(ProbeAddress::url); }

// Game time stops while the phone is offline and runs again after a good probe,
// whatever had set it before.
inline constexpr double kOfflineTimeScale = 0.0;
inline constexpr double kOnlineTimeScale = 1.0;

}  // namespace fl
