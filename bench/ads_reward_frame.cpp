// Frame cost of the 39 rewarded-ad buttons while every one counts down: each
// frame reads the local clock and rewrites its label. Also counts allocations
// per frame, which should be none.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ads/reward.hpp"
#include "game/register_all.hpp"
#include "platform/ads/simulated_ads.hpp"
#include "platform/engine/engine.hpp"
#include "platform/settings/memory_settings.hpp"
#include "shared/for_each_fighter.hpp"
#include "support/alloc_counter.hpp"
#include "support/frame_loop.hpp"

namespace {

// Builds one button object with its own timer label and panel as children. The fighter and level
// are template arguments, so every pair is a separate component type with its own slot.
template <fl::Fighter F, fl::Level N>
void add_reward(fl::Scene& scene) {
  const std::string name = "Reward_" + std::string(fl::tag(F)) + "_Lv" + std::to_string(N);
  fl::Object& o = scene.add_object(name, nullptr, true);
  o.add_component(fl::TypeSlot<fl::Button>::get());
  // add_component returns the base type. The cast holds because the slot passed in is that of the
  // same Reward<F, N>.
  auto& r = static_cast<fl::Reward<F, N>&>(o.add_component(fl::TypeSlot<fl::Reward<F, N>>::get()));
  fl::Object& timer = scene.add_object("Timer", &o, true);
  r.chestTimer.bind(timer.add_component(fl::TypeSlot<fl::Label>::get()).anchor());
  r.UI_WatchAD.bind(scene.add_object("Panel", &o, true).anchor());
}

// Builds all the buttons, lets them start, clicks each one to set its countdown going, and only
// then measures frames.
void BM_RewardButtonsCountingDown(benchmark::State& state) {
  fl::register_all_components();
  fl::SimClock clock;
  fl::MemorySettings settings;
  fl::Log log;
  fl::Engine engine(clock, settings, log);
  engine.add_package(std::make_unique<fl::SimulatedAds>(engine));
  auto scene = std::make_unique<fl::Scene>("bench", 0);
  fl::for_each_fighter([&]<fl::Fighter F>() { fl::for_each_level([&]<fl::Level N>() { add_reward<F, N>(*scene); }); });
  // The scene moves into the engine here and the local pointer is empty afterwards, so the clicks
  // below go through engine.scene().
  engine.adopt_scene(std::move(scene));
  engine.run_frame();  // past the starts
  fl::for_each_fighter([&]<fl::Fighter F>() {
    fl::for_each_level([&]<fl::Level N>() {
      // Must be spelled exactly as in add_reward, because the button is found again by this name.
      const std::string name = "Reward_" + std::string(fl::tag(F)) + "_Lv" + std::to_string(N);
      engine.scene()->find(name)->component<fl::Reward<F, N>>()->ButtonClick();
    });
  });
  // Takes the first frame after the clicks out of the measurement, leaving steady countdown
  // frames.
  engine.run_frame();

  const std::size_t frames = fl::bench::measure_frames(state, engine, clock);
  // One item is one button in one frame: 13 fighters times 3 levels make 39, so 100 frames count
  // as 3900 items.
  state.SetItemsProcessed(static_cast<std::int64_t>(frames) * 39);
}
BENCHMARK(BM_RewardButtonsCountingDown);

}  // namespace

BENCHMARK_MAIN();
