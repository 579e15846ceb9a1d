// A frame of 1,000 rotators under one tilted parent, each turning about its own
// axes, with every rotator's world rotation read after the frame: the time per
// rotator and the heap allocations per steady frame (expected 0).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/register_all.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/math/rotation.hpp"
#include "platform/settings/memory_settings.hpp"
#include "scene_fx/kelu_rotate.hpp"
#include "support/frame_loop.hpp"

namespace {

void BM_KeluRotateFrame(benchmark::State& state) {
  fl::register_all_components();
  fl::SimClock clock;
  fl::MemorySettings settings;
  fl::Log log;
  fl::Engine engine(clock, settings, log);
  const auto count = static_cast<int>(state.range(0));
  auto scene = std::make_unique<fl::Scene>("bench", 0);
  fl::Object& tilt = scene->add_object("Tilt", nullptr, true);
  tilt.transform().set_local_rotation(fl::euler_rotation({20.0F, 0.0F, 35.0F}));
  std::vector<const fl::Transform*> spinners;
  for (int i = 0; i < count; ++i) {
    fl::Object& o = scene->add_object("S" + std::to_string(i), &tilt, true);
    auto& spin = static_cast<fl::kelu_rotate&>(o.add_component(fl::TypeSlot<fl::kelu_rotate>::get()));
    spin.rotate_x = 10.0F;
    spin.rotate_y = 90.0F + static_cast<float>(i % 7);
    spin.rotate_z = -30.0F;
    spinners.push_back(&o.transform());
  }
  engine.adopt_scene(std::move(scene));
  for (int i = 0; i < 3; ++i) engine.run_frame();  // past the starts

  const std::size_t frames = fl::bench::measure_frames(state, engine, clock, [&] {
    for (const fl::Transform* t : spinners) {
      fl::Quat q = t->rotation();
      benchmark::DoNotOptimize(q);
    }
  });
  state.counters["ns_per_rotator"] = benchmark::Counter(static_cast<double>(frames) * static_cast<double>(count),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetItemsProcessed(static_cast<std::int64_t>(frames) * count);
}
BENCHMARK(BM_KeluRotateFrame)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
