#pragma once
// The measured loop of a frame benchmark: steady-state frames of 1/60 s, with
// the heap allocations per frame reported as a counter.

#include <benchmark/benchmark.h>

#include <cstddef>

#include "platform/engine/engine.hpp"
#include "alloc_counter.hpp"

namespace fl::bench {

// Returns the number of frames run.
inline std::size_t measure_frames(benchmark::State& state, Engine& engine, SimClock& clock) {
  const std::size_t before = allocations();
  std::size_t frames = 0;
  for (auto _ : state) {
    clock.advance(1.0 / 60.0);
    engine.run_frame();
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations() - before) / static_cast<double>(frames);
  return frames;
}

}  // namespace fl::bench
