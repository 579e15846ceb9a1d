#pragma once
// The measured loop of a frame benchmark: steady-state frames of 1/60 s, with
// the heap allocations per frame reported as a counter.

#include <benchmark/benchmark.h>

#include <cstddef>

#include "platform/engine/engine.hpp"
#include "alloc_counter.hpp"

namespace fl::bench {

// Returns the number of frames run. `after_frame` is measured with each frame (reading what
// the frame wrote, say).
template <class AfterFrame>
std::size_t measure_frames(benchmark::State& state, Engine& engine, SimClock& clock, AfterFrame&& after_frame) {
  const std::size_t before = allocations();
  std::size_t frames = 0;
  for (auto _ : state) {
    clock.advance(1.0 / 60.0);
    engine.run_frame();
    after_frame();
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations() - before) / static_cast<double>(frames);
  return frames;
}

inline std::size_t measure_frames(benchmark::State& state, Engine& engine, SimClock& clock) {
  return measure_frames(state, engine, clock, [] {});
}

}  // namespace fl::bench
