// A write the disk does not take is never taken for stored: the value stays in
// memory, the log says which key failed, and the next write stores it.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/engine/clock.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/log.hpp"
#include "platform/settings/fault_injection.hpp"
#include "platform/settings/sqlite_settings.hpp"
#include "platform/settings/store_files.hpp"
#include "platform/settings/unsaved_retry.hpp"

namespace fl {
namespace {

using fault_injection::Fault;
using fault_injection::ScopedFault;

struct FaultCase {
  const char* name;
  Fault fault;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

// Runs each test once for each fault that makes storing a value fail outright; no_space, which
// lets some writes land, has a test of its own further down.
class FailingDisk : public ::testing::TestWithParam<FaultCase> {
 protected:
  // Has to come before a test opens its store, since files opened earlier would bypass the
  // wrapping VFS.
  void SetUp() override { fault_injection::install(); }
  test::TempDir dir_;
  Log log_;
};

TEST_P(FailingDisk, AFailedWriteIsLoggedKeptAndStoredWithTheNextWrite) {
  auto store = SqliteSettings::open(dir_ / "save.db", &log_);
  // Stored while the disk still works, so the file holds an old 100 that the 250 must replace.
  store->set_int("SavedCash", 100);
  {
    ScopedFault fault(GetParam().fault);
    store->set_int("SavedCash", 250);
    store->set_text("LastButtonOpen", "12/27/2024 14:06:00");
  }
  // The fault is over, but nothing has been written since: the value comes from memory, and both
  // keys still count as unsaved.
  EXPECT_EQ(store->get_int("SavedCash"), 250);
  EXPECT_EQ(store->unsaved_count(), 2U);
  ASSERT_EQ(log_.lines().size(), 2U);
  EXPECT_NE(log_.lines()[0].find("\"SavedCash\""), std::string::npos) << log_.lines()[0];
  EXPECT_NE(log_.lines()[1].find("\"LastButtonOpen\""), std::string::npos) << log_.lines()[1];
  // Log lines name the key that failed but must not reveal its value.
  for (const auto& line : log_.lines()) {
    EXPECT_EQ(line.find("250"), std::string::npos) << "a value in the log: " << line;
    EXPECT_EQ(line.find("14:06"), std::string::npos) << "a value in the log: " << line;
  }

  // This write succeeds and takes the two waiting values with it, without adding a line to the
  // log.
  store->set_int("level", 3);
  EXPECT_EQ(store->unsaved_count(), 0U);
  EXPECT_EQ(log_.lines().size(), 2U);
  // Closes the store first, so that the reopened one shows what reached the file.
  store.reset();

  auto reopened = SqliteSettings::open(dir_ / "save.db");
  EXPECT_EQ(reopened->get_int("SavedCash"), 250);
  EXPECT_EQ(reopened->find("LastButtonOpen"), SettingValue(std::string("12/27/2024 14:06:00")));
  EXPECT_EQ(reopened->get_int("level"), 3);
}

TEST_P(FailingDisk, AFirstRunThatCannotWriteLeavesNoFileBehind) {
  {
    ScopedFault fault(GetParam().fault);
    EXPECT_THROW(SqliteSettings::open(dir_ / "save.db"), SettingsError);
  }
  // The snapshot lists every entry in the folder, so a leftover temporary or journal would show up
  // as well as the store itself.
  EXPECT_TRUE(test::snapshot(dir_.path()).empty());
  SqliteSettings::open(dir_ / "save.db")->set_int("level", 1);
  EXPECT_EQ(SqliteSettings::open(dir_ / "save.db")->get_int("level"), 1);
}

INSTANTIATE_TEST_SUITE_P(Faults, FailingDisk,
                         ::testing::Values(FaultCase{"DiskFull", Fault::disk_full},
                                           FaultCase{"WriteError", Fault::write_error},
                                           FaultCase{"SyncError", Fault::sync_error}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(FailingDiskAtClose, UnsavedSettingsAtCloseAreTriedOnceMoreAndReported) {
  fault_injection::install();
  test::TempDir dir;
  Log log;
  auto store = SqliteSettings::open(dir / "save.db", &log);
  ScopedFault fault(Fault::disk_full);
  store->set_int("SavedCash", 7);
  // Closed while the fault still holds, so the last attempt fails too. The first log line comes
  // from set_int, the second from the close.
  store.reset();
  ASSERT_EQ(log.lines().size(), 2U);
  EXPECT_NE(log.lines()[1].find("1 unsaved settings lost at close"), std::string::npos) << log.lines()[1];
}

// With the disk full, values wait in memory; once space frees, the next retry
// stores each value that fits rather than none because one does not.
TEST(UnsavedValues, ARetryStoresWhatFitsAndComesAtMostOnceASecond) {
  fault_injection::install();
  test::TempDir dir;
  auto store = SqliteSettings::open(dir / "save.db");
  store->set_int("level", 1);
  {
    ScopedFault fault(Fault::no_space);
    fault_injection::set_space(0);
    store->set_int("SavedCash", 40);
    store->set_int("CH1Lv1", 1);
    // Larger than the 65536 bytes allowed first, but well within the 4194304 allowed later.
    store->set_text("zz large", std::string(300000, 'x'));
    ASSERT_EQ(store->unsaved_count(), 3U);

    fault_injection::set_space(64 * 1024);
    // The two small values fit and the large one does not, so the count falls from 3 to 1.
    store->retry_unsaved(10.0);
    EXPECT_EQ(store->unsaved_count(), 1U) << "the values that fit are stored";
    fault_injection::set_space(4 * 1024 * 1024);
    store->retry_unsaved(10.5);
    EXPECT_EQ(store->unsaved_count(), 1U) << "a second has not passed";
    // Exactly 1.0 second after the try at 10.0, which is enough: the limit is inclusive.
    store->retry_unsaved(11.0);
    EXPECT_EQ(store->unsaved_count(), 0U);
  }
  store.reset();
  auto reopened = SqliteSettings::open(dir / "save.db");
  EXPECT_EQ(reopened->get_int("SavedCash"), 40);
  EXPECT_EQ(reopened->get_int("CH1Lv1"), 1);
  EXPECT_EQ(reopened->find("zz large"), SettingValue(std::string(300000, 'x')));
}

// The frame loop drives the retries by real time: a run that only plays frames still stores them.
TEST(UnsavedValues, FramesRetryThemOnceASecondOfRealTime) {
  fault_injection::install();
  test::TempDir dir;
  Log log;
  auto store = SqliteSettings::open(dir / "save.db", &log);
  SimClock clock;
  Engine engine(clock, *store, log);
  engine.add_package(std::make_unique<UnsavedRetry>(*store));
  {
    ScopedFault fault(Fault::disk_full);
    store->set_int("SavedCash", 9);
    // The frame at half a second tries under the fault and fails, and the one-second wait counts
    // from that try.
    clock.advance(0.5);
    engine.run_frame();
  }
  // Three steps of 0.25 end 0.75 seconds after the failed try. Quarters are exact in binary
  // floating point, so the fourth step below reaches a full second without rounding error.
  for (int frame = 0; frame < 3; ++frame) {
    clock.advance(0.25);
    engine.run_frame();
  }
  EXPECT_EQ(store->unsaved_count(), 1U) << "less than a second since the last try";
  clock.advance(0.25);
  engine.run_frame();
  EXPECT_EQ(store->unsaved_count(), 0U);
}

TEST(UnsavedValues, FlushSaysWhetherAnyValueIsLeftUnsaved) {
  fault_injection::install();
  test::TempDir dir;
  auto store = SqliteSettings::open(dir / "save.db");
  // With nothing waiting, flush has nothing to fail on and reports success.
  EXPECT_TRUE(store->flush());
  {
    ScopedFault fault(Fault::disk_full);
    store->set_int("SavedCash", 7);
    EXPECT_FALSE(store->flush());
    EXPECT_FALSE(store->last_error().empty());
  }
  // flush takes no time and does not wait out the second that limits retry_unsaved: it stores the
  // value right after the failed try.
  EXPECT_TRUE(store->flush());
  EXPECT_EQ(store->unsaved_count(), 0U);
}

}  // namespace
}  // namespace fl
