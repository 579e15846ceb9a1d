// One level-panel refresh (34 stored-settings reads and the display states they
// match) and one wallet display frame, with the heap allocations per call.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "economy/gobal_cash.hpp"
#include "game/register_all.hpp"
#include "level_panel/fwd.hpp"
#include "level_panel/unlock_object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_slot.hpp"
#include "platform/settings/memory_settings.hpp"
#include "platform/ui/label.hpp"
#include "support/alloc_counter.hpp"

namespace {

// Holds a running engine with one level panel and one wallet, wired by hand as a scene file would
// do it. The benchmarks call the two components directly through the pointers kept here, so the
// rest of the engine's frame work stays out of the figures.
struct Rig {
  fl::SimClock clock;
  fl::MemorySettings settings;
  fl::Log log;
  // Takes references to the three members above, so it has to be declared after them: they are
  // built before it and destroyed after it.
  fl::Engine engine{clock, settings, log};
  // Not owned: the component belongs to the scene that the engine adopts, so the pointer is good
  // only while the engine keeps that scene.
  fl::UnlockObject_CH2* panel = nullptr;
  fl::GobalCash* wallet = nullptr;

  // Types are registered before any component is added. The references are filled in before the
  // scene is handed over, so they are in place when the first frame starts the components.
  Rig() {
    fl::register_all_components();
    auto scene = std::make_unique<fl::Scene>("bench", 0);
    auto label = [&](const char* name, fl::Object* parent) -> fl::Label& {
      return static_cast<fl::Label&>(scene->add_object(name, parent, true).add_component(fl::TypeSlot<fl::Label>::get()));
    };
    fl::Object& root = scene->add_object("Panel", nullptr, true);
    panel = &static_cast<fl::UnlockObject_CH2&>(root.add_component(fl::TypeSlot<fl::UnlockObject_CH2>::get()));
    auto obj = [&](const char* name) { return scene->add_object(name, &root, true).ref(); };
    panel->Bar_Lv1 = obj("Bar_Lv1");
    panel->Bar_Lv2 = obj("Bar_Lv2");
    panel->Bar_Lv3 = obj("Bar_Lv3");
    panel->Start_Level0 = obj("Start_Level0");
    panel->Start_Level1 = obj("Start_Level1");
    panel->Start_Level2 = obj("Start_Level2");
    panel->Start_Level3 = obj("Start_Level3");
    panel->Buy_Level1 = obj("Buy_Level1");
    panel->Buy_Level2 = obj("Buy_Level2");
    panel->Buy_Level3 = obj("Buy_Level3");
    panel->Max_Level = obj("Max_Level");
    // The text fields refer to the label component itself, whereas the bars and buttons above
    // refer to whole objects.
    panel->HpText = label("HpText", &root).self<fl::Label>();
    panel->LevelText = label("LevelText", &root).self<fl::Label>();

    fl::Object& wallet_object = scene->add_object("Wallet", nullptr, true);
    wallet = &static_cast<fl::GobalCash&>(wallet_object.add_component(fl::TypeSlot<fl::GobalCash>::get()));
    // CashDisplay refers to the object that carries the label, so the helper's result is taken
    // back to its object first.
    wallet->CashDisplay = label("Cash", &wallet_object).object().ref();

    engine.adopt_scene(std::move(scene));
    // Gets the start calls over with, so neither benchmark counts them.
    engine.run_frame();
  }
};

// Averages the allocations made since before was read. With 200 allocations over 100 calls the
// counter shows 2; a fraction means that only some calls allocated.
void report_allocations(benchmark::State& state, std::size_t before, std::size_t calls) {
  state.counters["allocs_per_call"] =
      static_cast<double>(fl::bench::allocations() - before) / static_cast<double>(calls);
}

// range(0): 0 = no markers (one test matches), 1 = every level bought with tokens (four match).
void BM_PanelRefresh(benchmark::State& state) {
  Rig rig;
  // The rig has already run a frame on empty settings, so these values reach the panel only with
  // the next Update_Level.
  if (state.range(0) == 1) {
    rig.settings.set_int("CH2Lv1AD", 3);
    rig.settings.set_int("CH2Lv2AD", 8);
    rig.settings.set_int("CH2Lv3AD", 13);
  }
  // An uncounted refresh that brings the panel to the state of the settings, so the loop measures
  // repeated refreshes and not the first change.
  rig.panel->Update_Level();
  const std::size_t before = fl::bench::allocations();
  std::size_t calls = 0;
  for (auto _ : state) {
    rig.panel->Update_Level();
    benchmark::DoNotOptimize(rig.panel->Lv3);
    ++calls;
  }
  report_allocations(state, before, calls);
}
BENCHMARK(BM_PanelRefresh)->Arg(0)->Arg(1);

// Calls the wallet's frame method by hand, without running engine frames. There is no warm-up call
// after the rig is built, so anything allocated once in the loop is part of the average.
void BM_WalletDisplay(benchmark::State& state) {
  Rig rig;
  const std::size_t before = fl::bench::allocations();
  std::size_t calls = 0;
  for (auto _ : state) {
    // TotalCash is static and outlives the rig, so the last number written here stays set after
    // the benchmark.
    fl::GobalCash::TotalCash = static_cast<std::int32_t>(calls);  // a new number every frame
    rig.wallet->on_frame();
    benchmark::DoNotOptimize(rig.wallet->CashValue);
    ++calls;
  }
  report_allocations(state, before, calls);
}
BENCHMARK(BM_WalletDisplay);

}  // namespace

BENCHMARK_MAIN();
