// The demo shop (scenes/shop.json, with the countdown to its next internet probe)
// frame by frame, with one probe in flight to a server that never answers beside
// the same shop with none: the web layer's polling must not show in the frame.
// Beside it, the web package's update alone with 0 and 1 requests in flight.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

#include "ads/probe_address.hpp"
#include "ads/timer_checknet.hpp"
#include "game/register_all.hpp"
#include "platform/ads/simulated_ads.hpp"
#include "platform/engine/engine.hpp"
#include "platform/scene_files/scene_folder.hpp"
#include "platform/settings/memory_settings.hpp"
#include "platform/web/web.hpp"
#include "support/frame_loop.hpp"
#include "support/raw_server.hpp"

#ifndef FIGHTLAYER_SCENES_DIR
#define FIGHTLAYER_SCENES_DIR "scenes"
#endif

namespace {

// Waits (polling as the frames would) until the silent server has read the request.
bool reached(const fl::test::RawServer& server, fl::Web& web, fl::Engine* engine) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (server.requests() == 0) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    web.wait_for_news(5);
    if (engine != nullptr) {
      engine->run_frame();
    } else {
      web.poll();
    }
  }
  return true;
}

void BM_ShopFrameWithProbes(benchmark::State& state) {
  const bool probing = state.range(0) == 1;
  fl::register_all_components();
  fl::test::RawServer silent(fl::test::RawServer::Reply::silent);
  fl::SimClock clock;
  fl::MemorySettings settings;
  fl::Log log;
  fl::Engine engine(clock, settings, log);
  auto ads = std::make_unique<fl::SimulatedAds>(engine);
  ads->initialise();
  engine.add_package(std::move(ads));
  auto package = std::make_unique<fl::Web>();
  fl::Web& web = *package;
  engine.add_package(std::move(package));

  fl::SceneFolder folder(FIGHTLAYER_SCENES_DIR);
  engine.adopt_scene(folder.build(*folder.index_of("Shop")));
  auto* timer = engine.scene()->find("Shop/Net")->component<fl::Timer_CheckNet>();
  timer->timeValue = 1e9F;  // no probe of its own while measured
  for (int i = 0; i < 3; ++i) engine.run_frame();
  if (probing) {
    fl::ProbeAddress::url = silent.url();
    timer->TryAgin();
    if (!reached(silent, web, &engine)) state.SkipWithError("the probe never reached the server");
  }
  state.counters["in_flight"] = static_cast<double>(web.in_flight());
  fl::bench::measure_frames(state, engine, clock);
  fl::ProbeAddress::url = std::string(fl::kDefaultProbeAddress);
}
BENCHMARK(BM_ShopFrameWithProbes)->Arg(0)->Arg(1);

void BM_WebUpdate(benchmark::State& state) {
  fl::test::RawServer silent(fl::test::RawServer::Reply::silent);
  fl::Web web;
  fl::WebRequest request;
  if (state.range(0) == 1) {
    request = web.get(silent.url());
    if (!reached(silent, web, nullptr)) state.SkipWithError("the request never reached the server");
  }
  for (auto _ : state) web.poll();
  state.counters["in_flight"] = static_cast<double>(web.in_flight());
}
BENCHMARK(BM_WebUpdate)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
