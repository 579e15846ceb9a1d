// The steady-state frame of the shop of all 13 fighters (13 level panels, 39
// ad-token counters, 13 purchase components and the wallet), beside a baseline
// that makes the same writes (the same visibility flags, label texts and
// pressable states) on plain arrays: the floor no engine can go below.

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <memory>
#include <string>

#include "economy/count.hpp"
#include "economy/gobal_cash.hpp"
#include "economy/unlockables.hpp"
#include "game/register_all.hpp"
#include "level_panel/unlock_object.hpp"
#include "platform/audio/sound_source.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_slot.hpp"
#include "platform/settings/memory_settings.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/label.hpp"
#include "shared/for_each_fighter.hpp"
#include "support/alloc_counter.hpp"
#include "support/frame_loop.hpp"

namespace {

using fl::Fighter;
using fl::Level;
using fl::Object;

class ShopBuilder {
 public:
  explicit ShopBuilder(fl::Scene& scene) : scene_(scene) {}

  template <class T>
  T& add(Object& o) {
    return static_cast<T&>(o.add_component(fl::TypeSlot<T>::get()));
  }
  Object& object(const std::string& name, Object* parent, bool active = true) {
    return scene_.add_object(name, parent, active);
  }
  fl::Ref<fl::Label> label(const std::string& name, Object* parent) {
    return add<fl::Label>(object(name, parent)).template self<fl::Label>();
  }
  fl::Ref<Object> ref(const std::string& name, Object* parent, bool active = true) {
    return object(name, parent, active).ref();
  }

  void wallet() {
    Object& o = object("Wallet", nullptr);
    add<fl::GobalCash>(o).CashDisplay = ref("Cash", &o);
    add<fl::Label>(*scene_.find("Wallet/Cash"));
  }

  template <Fighter F>
  void fighter(Object& shop) {
    Object& root = object(std::string(fl::tag(F)), &shop);
    panel<F>(root);
    fl::for_each_level([&]<Level N>() { counter<F, N>(root); });
    purchases<F>(root);
  }

 private:
  template <Fighter F>
  void panel(Object& root) {
    Object& o = object("Panel", &root);
    auto& p = add<fl::UnlockObject<F>>(o);
    p.Bar_Lv1 = ref("Bar_Lv1", &o);
    p.Bar_Lv2 = ref("Bar_Lv2", &o);
    p.Bar_Lv3 = ref("Bar_Lv3", &o);
    p.Start_Level0 = ref("Start_Level0", &o);
    p.Start_Level1 = ref("Start_Level1", &o);
    p.Start_Level2 = ref("Start_Level2", &o);
    p.Start_Level3 = ref("Start_Level3", &o);
    p.Buy_Level1 = ref("Buy_Level1", &o);
    p.Buy_Level2 = ref("Buy_Level2", &o);
    p.Buy_Level3 = ref("Buy_Level3", &o);
    p.Max_Level = ref("Max_Level", &o);
    p.HpText = label("HpText", &o);
    p.LevelText = label("LevelText", &o);
  }

  template <Fighter F, Level N>
  void counter(Object& root) {
    Object& o = object("Count_Level" + std::to_string(N), &root);
    auto& c = add<fl::Count<F, N>>(o);
    for (int k = c.kSteps; k >= 1; --k) {
      Object& b = object("Button_Level" + std::to_string(N) + "_" + std::to_string(k), &o);
      add<fl::Button>(b);
      c.button(k) = b.ref();
    }
    c.CashDisplay = label("CashDisplay", &o);
    c.Count_AD_Show = label("Count_AD_Show", &o);
  }

  template <Fighter F>
  void purchases(Object& root) {
    Object& o = object("Unlockables", &root);
    auto& u = add<fl::Unlockables<F>>(o);
    add<fl::SoundSource>(o);
    auto level = [&](const char* name) {
      Object& l = object(name, &o);
      add<fl::Button>(l);
      return l.ref();
    };
    u.Level1 = level("Level1");
    u.Level2 = level("Level2");
    u.Level3 = level("Level3");
    u.Start_Level0 = ref("Start_Level0", &o);
    u.Start_Level1 = ref("Start_Level1", &o, false);
    u.Start_Level2 = ref("Start_Level2", &o, false);
    u.Start_Level3 = ref("Start_Level3", &o, false);
    u.Buy_Level1 = ref("Buy_Level1", &o);
    u.Buy_Level2 = ref("Buy_Level2", &o, false);
    u.Buy_Level3 = ref("Buy_Level3", &o, false);
    u.Max_Level = ref("Max_Level", &o, false);
    u.UnlockSound.bind(fl::clip_named("unlock"));
    u.LockSound.bind(fl::clip_named("lock"));
  }

  fl::Scene& scene_;
};

// Token counts in range, different per fighter level, so every counter offers a step.
std::int32_t sample_count(std::size_t fighter, Level n) {
  return static_cast<std::int32_t>((fighter + static_cast<std::size_t>(n)) % static_cast<std::size_t>(fl::price_steps(n)));
}

void BM_ShopFrame(benchmark::State& state) {
  fl::register_all_components();
  fl::SimClock clock;
  fl::MemorySettings settings;
  fl::Log log;
  fl::Engine engine(clock, settings, log);
  settings.set_int("SavedCash", 123456);
  std::size_t index = 0;
  fl::for_each_fighter([&]<Fighter F>() {
    fl::for_each_level([&]<Level N>() { settings.set_int(fl::LevelKeys<F, N>::token_count, sample_count(index, N)); });
    ++index;
  });

  auto scene = std::make_unique<fl::Scene>("shop", 0);
  ShopBuilder build(*scene);
  build.wallet();
  Object& shop = build.object("Shop", nullptr);
  fl::for_each_fighter([&]<Fighter F>() { build.fighter<F>(shop); });
  engine.adopt_scene(std::move(scene));
  for (int i = 0; i < 3; ++i) engine.run_frame();  // past the starts and the first display
  if (!log.lines().empty()) state.SkipWithError(log.lines().front().c_str());

  fl::bench::measure_frames(state, engine, clock);
}
BENCHMARK(BM_ShopFrame);

// The same writes on plain data.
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
  std::int32_t coins = 123456;
  std::array<std::int32_t, 39> counts{};
  std::int32_t wallet_copy = 0;
  std::string wallet_text;
  std::array<PlainCounter, 39> counters;
  std::array<PlainPurchases, 13> purchases;
};

void set_decimal(std::string& text, std::int32_t value) {
  char chars[12];
  const auto end = std::to_chars(chars, chars + sizeof chars, value).ptr;
  text.assign(chars, static_cast<std::size_t>(end - chars));
}

void plain_frame(PlainShop& s) {
  s.wallet_copy = s.coins;
  set_decimal(s.wallet_text, s.wallet_copy);
  for (std::size_t i = 0; i < s.counters.size(); ++i) {
    PlainCounter& c = s.counters[i];
    c.copy = s.counts[i];
    set_decimal(c.cash_text, c.copy);
    if (c.copy < 0 || c.copy >= c.steps) continue;
    const int offered = c.steps - c.copy;
    set_decimal(c.step_text, offered);
    for (int k = c.steps; k >= 1; --k) c.shown[static_cast<std::size_t>(k - 1)] = k == offered;
  }
  for (std::size_t f = 0; f < s.purchases.size(); ++f) {
    PlainPurchases& p = s.purchases[f];
    for (std::size_t n = 0; n < 3; ++n) {
      p.coin_copy = s.coins;
      p.token_copy[n] = s.counts[f * 3 + n];
      p.pressable[n] = p.token_copy[n] < fl::token_threshold(static_cast<Level>(n + 1));
    }
  }
}

void BM_ShopFrameBaseline(benchmark::State& state) {
  PlainShop shop;
  for (std::size_t f = 0; f < 13; ++f) {
    for (std::size_t n = 0; n < 3; ++n) {
      const auto level = static_cast<Level>(n + 1);
      shop.counts[f * 3 + n] = sample_count(f, level);
      shop.counters[f * 3 + n].steps = fl::price_steps(level);
    }
  }
  plain_frame(shop);
  const std::size_t before = fl::bench::allocations();
  std::size_t frames = 0;
  for (auto _ : state) {
    plain_frame(shop);
    benchmark::DoNotOptimize(&shop);
    benchmark::ClobberMemory();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(fl::bench::allocations() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_ShopFrameBaseline);

}  // namespace

BENCHMARK_MAIN();
