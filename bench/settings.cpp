// Stored settings: what the SQLite store adds to a bare SQLite write in the same
// durable mode (target: ratio at most 1.1), and the cost of a read from its
// in-memory copy (target: under 50 ns, no allocation).

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/settings/sqlite_settings.hpp"
#include "platform/settings/store_schema.hpp"
#include "support/alloc_counter.hpp"
#include "support/temp_dir.hpp"

namespace {

// A bare connection on the store's table, set up as the store sets up its own.
class RawUpsert {
 public:
  explicit RawUpsert(const std::filesystem::path& path) {
    sqlite3_open(path.c_str(), &db_);
    const std::string setup = std::string("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; ") +
                              fl::store_schema::kCreateTable;
    if (sqlite3_exec(db_, setup.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db_, fl::store_schema::kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) !=
            SQLITE_OK) {
      throw std::runtime_error(sqlite3_errmsg(db_));
    }
  }
  ~RawUpsert() {
    sqlite3_finalize(stmt_);
    sqlite3_close(db_);
  }
  RawUpsert(const RawUpsert&) = delete;
  RawUpsert& operator=(const RawUpsert&) = delete;
  void write(const char* key, int value) {
    sqlite3_bind_text(stmt_, 1, key, -1, SQLITE_STATIC);
    sqlite3_bind_int(stmt_, 2, value);
    if (sqlite3_step(stmt_) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    sqlite3_reset(stmt_);
  }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
};

// The game's own share of keys: a balance, 39 token counts and 78 level markers.
void fill(fl::Settings& settings) {
  for (int f = 1; f <= 13; ++f) {
    for (int level = 1; level <= 3; ++level) {
      const std::string tag = "CH" + std::to_string(f) + "Lv" + std::to_string(level);
      settings.set_int(tag, 1000);
      settings.set_int(tag + "AD", 3);
      settings.set_int("SavedCash" + tag + "AD", 2);
    }
  }
  settings.set_int("SavedCash", 25000);
}

// The two writes alternate in one loop so that both see the same disk.
void BM_IntWrite_StoreVsRawUpsert(benchmark::State& state) {
  fl::test::TempDir dir("fl-bench");
  auto store = fl::SqliteSettings::open(dir / "store.db");
  RawUpsert raw(dir / "raw.db");
  using Clock = std::chrono::steady_clock;
  Clock::duration store_time{};
  Clock::duration raw_time{};
  std::int64_t pairs = 0;
  std::int32_t value = 0;
  for (auto _ : state) {
    ++value;
    const auto t0 = Clock::now();
    store->set_int("SavedCash", value);
    const auto t1 = Clock::now();
    raw.write("SavedCash", value);
    const auto t2 = Clock::now();
    store_time += t1 - t0;
    raw_time += t2 - t1;
    ++pairs;
  }
  const auto us = [pairs](Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count() / static_cast<double>(pairs);
  };
  state.counters["store_us"] = us(store_time);
  state.counters["raw_us"] = us(raw_time);
  state.counters["ratio"] = us(store_time) / us(raw_time);
}
BENCHMARK(BM_IntWrite_StoreVsRawUpsert)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_IntRead_FromCache(benchmark::State& state) {
  fl::test::TempDir dir("fl-bench");
  auto store = fl::SqliteSettings::open(dir / "store.db");
  fill(*store);
  const std::size_t before = fl::bench::allocations();
  for (auto _ : state) {
    benchmark::DoNotOptimize(store->get_int("SavedCashCH7Lv2AD"));
  }
  state.counters["allocs_per_read"] = benchmark::Counter(
      static_cast<double>(fl::bench::allocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_IntRead_FromCache);

}  // namespace

BENCHMARK_MAIN();
