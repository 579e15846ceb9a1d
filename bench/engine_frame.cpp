// Frame overhead of the engine: scenes of 1,000 and 100,000 components whose frame call
// does nothing, so what is measured is the engine's own work per call.

#include <benchmark/benchmark.h>

#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/settings/memory_settings.hpp"
#include "support/alloc_counter.hpp"
#include "support/frame_loop.hpp"

namespace {

class Idle : public fl::Component {
 public:
  void on_frame() { benchmark::ClobberMemory(); }
};

void BM_EngineFrame(benchmark::State& state) {
  fl::registry().add<Idle>("Idle");
  fl::SimClock clock;
  fl::MemorySettings settings;
  fl::Log log;
  fl::Engine engine(clock, settings, log);
  const auto count = static_cast<int>(state.range(0));
  auto scene = std::make_unique<fl::Scene>("bench", 0);
  for (int i = 0; i < count; ++i) {
    scene->add_object("O" + std::to_string(i), nullptr, true).add_component(fl::TypeSlot<Idle>::get());
  }
  engine.adopt_scene(std::move(scene));
  for (int i = 0; i < 3; ++i) engine.run_frame();  // past the starts

  const std::size_t frames = fl::bench::measure_frames(state, engine, clock);
  state.counters["ns_per_component_call"] = benchmark::Counter(
      static_cast<double>(frames) * static_cast<double>(count),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetItemsProcessed(static_cast<std::int64_t>(frames) * count);
}
BENCHMARK(BM_EngineFrame)->Arg(1000)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
