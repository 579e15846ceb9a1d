#pragma once
// A scene built by hand for the internet probes and the advert scripts, on the
// test rig's engine with the simulated ads package (initialised) and the web
// package, and a loopback HTTP server that the probe address points at ("/ok"
// unless a test says otherwise). Frames here are of 0 s unless a test gives
// them a length: they move no time at all.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ads/probe_address.hpp"
#include "game/register_all.hpp"
#include "platform/ads/simulated_ads.hpp"
#include "platform/engine/engine.hpp"
#include "platform/web/web.hpp"
#include "support/loopback_server.hpp"
#include "support/rig.hpp"

namespace fl {
// Advert requests by name in test failures.
inline void PrintTo(AdRequest kind, std::ostream* out) { *out << name(kind); }
}  // namespace fl

namespace fl::test {

struct NetFixture : Rig {
  LoopbackServer http;
  SimulatedAds* ads = nullptr;
  Web* web = nullptr;
  std::unique_ptr<Scene> building = std::make_unique<Scene>("Net", 0);

  NetFixture() {
    register_all_components();
    auto a = std::make_unique<SimulatedAds>(engine);
    ads = a.get();
    engine.add_package(std::move(a));
    ads->initialise();
    auto w = std::make_unique<Web>();
    web = w.get();
    engine.add_package(std::move(w));
    ProbeAddress::url = http.url("/ok");
  }
  ~NetFixture() { ProbeAddress::url = std::string(kDefaultProbeAddress); }
  NetFixture(const NetFixture&) = delete;
  NetFixture& operator=(const NetFixture&) = delete;

  Object& object(const std::string& name, Object* parent = nullptr, bool active = true) {
    return building->add_object(name, parent, active);
  }

  // Enters the scene; its components start in the next frame.
  void enter() { engine.adopt_scene(std::move(building)); }
  void frame(double seconds = 0.0) { Rig::frame(seconds); }
  void frames(int n, double seconds = 0.0) {
    for (int i = 0; i < n; ++i) frame(seconds);
  }
  // One frame, then frames until every probe has been answered and acted on.
  void settle(double seconds = 0.0) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    frame(seconds);
    while (!web->settled()) {
      ASSERT_LT(std::chrono::steady_clock::now(), give_up) << "web requests still in flight";
      web->wait_for_news(5);
      frame(seconds);
    }
  }

  // The advert requests made since the fixture's own initialise.
  // Frames of 0 s until `reached()` holds (a server has seen the request, say); fails after 10 s.
  template <class P>
  void frames_until(P reached) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!reached()) {
      ASSERT_LT(std::chrono::steady_clock::now(), give_up) << "never reached";
      web->wait_for_news(5);
      frame();
    }
  }

  std::vector<AdRequest> requests() const {
    std::vector<AdRequest> kinds;
    for (const AdRecord& r : ads->requests()) {
      if (r.kind != AdRequest::initialise) kinds.push_back(r.kind);
    }
    return kinds;
  }
  double time_scale() { return engine.time().scale(); }
};

}  // namespace fl::test
