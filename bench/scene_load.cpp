// Loading one scene file whose list of objects is long: parse, checks and build, per object.
// The time per object at 160k objects should stay within 1.5x of that at 20k (the median
// of three runs; the first run of a size also pays for the memory it is the first to touch).

#include <benchmark/benchmark.h>

#include <string>

#include "platform/scene_files/scene_loader.hpp"
#include "platform/scene_files/scene_types.hpp"

namespace {

// N objects under one root, each with a component, a field and a reference to its neighbour.
std::string scene_text(int n) {
  std::string text = R"({"objects": [{"path": "Root"})";
  for (int i = 0; i < n; ++i) {
    const std::string path = "Root/O" + std::to_string(i);
    const std::string other = "Root/O" + std::to_string((i + 1) % n);
    text += R"(, {"path": ")" + path + R"(", "components": [{"type": "Gauge", "fields": {"count": )" +
            std::to_string(i) + R"(, "target": ")" + other + R"("}}]})";
  }
  text += "]}";
  return text;
}

void BM_LoadScene(benchmark::State& state) {
  fl::scene_test::register_scene_types();
  const int n = static_cast<int>(state.range(0));
  const std::string text = scene_text(n);
  for (auto _ : state) {
    auto scene = fl::load_scene(text, "bench.json", "Bench", 0);
    benchmark::DoNotOptimize(scene.get());
  }
  state.counters["per_object"] =
      benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadScene)
    ->Arg(20'000)
    ->Arg(160'000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
