// The steady-state frame of the demo shop as the console loads it (scenes/shop.json: the
// wallet, and per fighter the three ad-token counters with their price buttons, the level
// panel, the purchases and the three rewarded-ad buttons; the internet check's countdown and
// the medium rectangle), with the console's ads and web packages, beside a floor that makes
// the same writes (the same visibility flags, label texts and pressable states) on plain
// arrays: the floor no engine can go below. Both run in the same benchmark, so the ratio is of
// one run. The internet check's first probe is put off past the measured frames: a steady
// frame is one between probes, and the benchmark makes no network request.
//
// Argument: copies of the shop in one scene (1, 10, 100: 13, 130 and 1,300 fighters), made
// with a repeat block around the file's objects.

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/net_countdown.hpp"
#include "game/register_all.hpp"
#include "platform/ads/simulated_ads.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/scene_files/scene_loader.hpp"
#include "platform/settings/memory_settings.hpp"
#include "platform/web/web.hpp"
#include "shared/for_each_fighter.hpp"
#include "shared/level_rules.hpp"
#include "shared/stored_keys.hpp"
#include "support/alloc_counter.hpp"
#include "support/frame_loop.hpp"

namespace {

using fl::Fighter;
using fl::Level;

constexpr std::size_t kFighters = 13;

std::string shop_file_text() {
  std::ifstream in(std::string(FIGHTLAYER_SCENES_DIR) + "/shop.json", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void replace_all(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// The shop's objects `copies` times over, each copy under its own root "Shop<R>".
std::string shop_scene_text(int copies) {
  std::string text = shop_file_text();
  replace_all(text, R"("type": "Timer_CheckNet", "fields": {)",
              R"("type": "Timer_CheckNet", "fields": {"timeValue": 1e9, )");
  if (copies == 1) return text;
  replace_all(text, "\"Shop", "\"Shop{R}");
  const nlohmann::json shop = nlohmann::json::parse(text);
  nlohmann::json block;
  block["repeat"]["R"] = {{"from", 1}, {"to", copies}};
  block["each"] = shop.at("objects");
  nlohmann::json scene;
  scene["objects"] = nlohmann::json::array({block});
  return scene.dump();
}

// Token counts in range, different per fighter level, so every counter offers a step.
std::int32_t sample_count(std::size_t fighter, Level n) {
  return static_cast<std::int32_t>((fighter + static_cast<std::size_t>(n)) % static_cast<std::size_t>(fl::price_steps(n)));
}

void store_sample(fl::MemorySettings& settings) {
  settings.set_int(fl::keys::kSavedCash, 123456);
  std::size_t index = 0;
  fl::for_each_fighter([&]<Fighter F>() {
    fl::for_each_level([&]<Level N>() { settings.set_int(fl::LevelKeys<F, N>::token_count, sample_count(index, N)); });
    ++index;
  });
}

// ---- the floor: the same writes on plain data ------------------------------

struct PlainCounter {
  int steps = 0;
  std::int32_t copy = 0;
  std::string cash_text;
  std::string step_text;
  std::array<bool, 15> shown{};
};

struct PlainPurchases {
  std::int32_t coin_copy = 0;
  std::array<std::int32_t, 3> token_copy{};
  std::array<bool, 3> pressable{};
};

struct PlainShop {
  std::int32_t wallet_copy = 0;
  std::string wallet_text;
  float countdown = 1e9F;
  std::string countdown_text;
  std::array<PlainCounter, kFighters * 3> counters;
  std::array<PlainPurchases, kFighters> purchases;
  std::array<bool, kFighters * 3> reward_pressable{};
};

struct PlainWorld {
  std::int32_t coins = 123456;
  std::array<std::int32_t, kFighters * 3> counts{};
  std::vector<PlainShop> shops;
};

void set_decimal(std::string& text, std::int32_t value) {
  char chars[12];
  const auto end = std::to_chars(chars, chars + sizeof chars, value).ptr;
  text.assign(chars, static_cast<std::size_t>(end - chars));
}

void plain_frame(PlainWorld& w) {
  for (PlainShop& s : w.shops) {
    s.wallet_copy = w.coins;
    set_decimal(s.wallet_text, s.wallet_copy);
    s.countdown -= 1.0F / 60.0F;
    s.countdown_text.assign(fl::NetCountdownText(s.countdown).view());
    for (std::size_t i = 0; i < s.counters.size(); ++i) {
      PlainCounter& c = s.counters[i];
      c.copy = w.counts[i];
      set_decimal(c.cash_text, c.copy);
      if (c.copy < 0 || c.copy >= c.steps) continue;
      const int offered = c.steps - c.copy;
      set_decimal(c.step_text, offered);
      for (int k = c.steps; k >= 1; --k) c.shown[static_cast<std::size_t>(k - 1)] = k == offered;
    }
    for (std::size_t f = 0; f < s.purchases.size(); ++f) {
      PlainPurchases& p = s.purchases[f];
      for (std::size_t n = 0; n < 3; ++n) {
        p.coin_copy = w.coins;
        p.token_copy[n] = w.counts[f * 3 + n];
        p.pressable[n] = p.token_copy[n] < fl::token_threshold(static_cast<Level>(n + 1));
      }
    }
    // A rewarded-ad button ready to be pressed writes nothing: it reads its flag.
    for (const bool& pressable : s.reward_pressable) benchmark::DoNotOptimize(pressable);
  }
}

PlainWorld plain_world(int copies) {
  PlainWorld w;
  for (std::size_t f = 0; f < kFighters; ++f) {
    for (std::size_t n = 0; n < 3; ++n) w.counts[f * 3 + n] = sample_count(f, static_cast<Level>(n + 1));
  }
  w.shops.resize(static_cast<std::size_t>(copies));
  for (PlainShop& s : w.shops) {
    for (std::size_t i = 0; i < s.counters.size(); ++i) s.counters[i].steps = fl::price_steps(static_cast<Level>(i % 3 + 1));
    s.reward_pressable.fill(true);
  }
  return w;
}

// Nanoseconds per floor frame, over about as long as the engine's frames took.
double floor_ns_per_frame(PlainWorld& w, std::size_t frames) {
  plain_frame(w);
  const auto begin = std::chrono::steady_clock::now();
  for (std::size_t i = 0; i < frames; ++i) {
    plain_frame(w);
    benchmark::DoNotOptimize(&w);
    benchmark::ClobberMemory();
  }
  const auto end = std::chrono::steady_clock::now();
  return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(end - begin).count()) /
         static_cast<double>(frames);
}

// ---- the engine's shop ------------------------------------------------------

// Components that get a frame call this frame: on active objects, with an on_frame.
std::size_t frame_components(const fl::Scene& scene) {
  std::size_t n = 0;
  for (const auto& o : scene.objects()) {
    if (!o->active_in_hierarchy()) continue;
    for (const auto& c : o->components()) n += c->type().on_frame != nullptr ? 1U : 0U;
  }
  return n;
}

void BM_ShopFrame(benchmark::State& state) {
  fl::register_all_components();
  const int copies = static_cast<int>(state.range(0));
  fl::SimClock clock;
  fl::MemorySettings settings;
  fl::Log log;
  fl::Engine engine(clock, settings, log);
  store_sample(settings);
  engine.add_package(std::make_unique<fl::SimulatedAds>(engine));
  engine.add_package(std::make_unique<fl::Web>());
  engine.adopt_scene(fl::load_scene(shop_scene_text(copies), "shop.json", "Shop", 0));
  for (int i = 0; i < 30; ++i) {  // past the starts, the first display and the medium rectangle's wait
    clock.advance(1.0 / 60.0);
    engine.run_frame();
  }
  if (!log.lines().empty()) {
    state.SkipWithError(log.lines().front().c_str());
    return;
  }
  const double components = static_cast<double>(frame_components(*engine.scene()));

  const auto begin = std::chrono::steady_clock::now();
  const std::size_t frames = fl::bench::measure_frames(state, engine, clock);
  const auto end = std::chrono::steady_clock::now();
  const double frame_ns =
      static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(end - begin).count()) /
      static_cast<double>(frames);

  PlainWorld floor = plain_world(copies);
  const double floor_ns = floor_ns_per_frame(floor, frames);
  state.counters["fighters"] = static_cast<double>(kFighters) * copies;
  state.counters["frame_components"] = components;
  state.counters["ns_per_component"] = frame_ns / components;
  state.counters["floor_ns"] = floor_ns;
  state.counters["x_floor"] = frame_ns / floor_ns;
}
BENCHMARK(BM_ShopFrame)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// The floor alone, for a profile of it.
void BM_ShopFloor(benchmark::State& state) {
  PlainWorld w = plain_world(static_cast<int>(state.range(0)));
  plain_frame(w);
  const std::size_t before = fl::bench::allocations();
  std::size_t frames = 0;
  for (auto _ : state) {
    plain_frame(w);
    benchmark::DoNotOptimize(&w);
    benchmark::ClobberMemory();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(fl::bench::allocations() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_ShopFloor)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// Loading the demo shop from its text, up to a scene ready to be adopted.
void BM_ShopLoad(benchmark::State& state) {
  fl::register_all_components();
  const std::string text = shop_scene_text(1);
  for (auto _ : state) {
    auto scene = fl::load_scene(text, "shop.json", "Shop", 0);
    benchmark::DoNotOptimize(scene.get());
  }
}
BENCHMARK(BM_ShopLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
