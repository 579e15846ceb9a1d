// The SQLite store keeps what it confirmed: across processes, across a
// process killed mid-stream, and in one file.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <string>

#include "platform/settings/sqlite_settings.hpp"
#include "platform/settings/store_files.hpp"

namespace fl {
namespace {

using test::TempDir;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// A signal can interrupt waitpid before the child has ended, so EINTR means wait again. The result
// is the raw status, which callers must decode with the W... macros.
int wait_for(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

TEST(SqliteStoreProcesses, ValuesWrittenByAnotherProcessAreThereAfterReopening) {
  TempDir dir;
  const auto path = dir / "save.db";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Leaves without closing the store: what a write confirmed must not depend on a clean close.
    auto store = SqliteSettings::open(path);
    store->set_int("SavedCash", 1234);
    store->set_int("CH2Lv1", kMin);
    store->set_int("CH2Lv1AD", kMax);
    store->set_text("LastButtonOpen", "12/27/2024 14:06:00");
    store->set_int("level", 1);
    // The same key is written twice, so the reopened store must give 2, the later value.
    store->set_int("level", 2);
    ::_exit(0);
  }
  const int status = wait_for(child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  auto store = SqliteSettings::open(path);
  EXPECT_EQ(store->get_int("SavedCash"), 1234);
  EXPECT_EQ(store->get_int("CH2Lv1"), kMin);
  EXPECT_EQ(store->get_int("CH2Lv1AD"), kMax);
  EXPECT_EQ(store->find("LastButtonOpen"), SettingValue(std::string("12/27/2024 14:06:00")));
  // Asking for a text setting as an int gives 0, the same answer as for a key that was never
  // written.
  EXPECT_EQ(store->get_int("LastButtonOpen"), 0);
  EXPECT_EQ(store->get_int("level"), 2);
  EXPECT_EQ(store->get_int("never written"), 0);
}

// The child confirms each write over a pipe once set_int has returned; the
// parent kills it at a random point and then finds every confirmed write.
TEST(SqliteStoreProcesses, AProcessKilledMidStreamLosesNoConfirmedWrite) {
  TempDir dir;
  const auto path = dir / "save.db";
  std::mt19937 random(20241227);
  // Carried over between rounds, so no round writes a "write<i>" key that an earlier one
  // confirmed.
  std::int32_t next = 0;
  std::map<std::int32_t, bool> confirmed;
  for (int round = 0; round < 6; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const std::int32_t first = next;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      auto store = SqliteSettings::open(path);
      // The upper bound is far beyond the at most 350 numbers the parent waits for, so the child
      // should still be writing when the kill arrives.
      for (std::int32_t i = first; i < first + 100000; ++i) {
        store->set_int("SavedCash", i);
        store->set_int("write" + std::to_string(i), i);
        // Sent only after both set_int calls have returned, so a number in the pipe vouches for
        // "SavedCash" and for its own key.
        if (::write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) ::_exit(3);
      }
      ::_exit(0);
    }
    ::close(fds[1]);
    const int before_kill = std::uniform_int_distribution<int>(1, 350)(random);
    std::int32_t got = 0;
    // The read can report end of file only because the parent has closed its own copy of the write
    // end. A child that ends early therefore stops this loop instead of hanging it.
    for (int seen = 0; seen < before_kill && ::read(fds[0], &got, sizeof got) == sizeof got; ++seen) {
      confirmed[got] = true;
    }
    ::usleep(std::uniform_int_distribution<unsigned>(0, 3000)(random));
    ::kill(child, SIGKILL);
    while (::read(fds[0], &got, sizeof got) == sizeof got) confirmed[got] = true;
    ::close(fds[0]);
    const int status = wait_for(child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "round " << round << ": the child ended before it was killed";
    ASSERT_FALSE(confirmed.empty());

    auto store = SqliteSettings::open(path);
    const std::int32_t last = confirmed.rbegin()->first;
    // The kill can land after a write but before its report, so the store may be ahead: with 41
    // confirmed, 42 is also right.
    EXPECT_GE(store->get_int("SavedCash"), last) << "round " << round;
    // The map keeps the numbers of earlier rounds too, so old writes are checked again after each
    // later kill.
    for (const auto& [i, unused] : confirmed) {
      ASSERT_EQ(store->get_int("write" + std::to_string(i)), i) << "round " << round << ", write " << i;
    }
    // Continues from what the store holds, not from the last confirmed number: if 42 survived
    // unreported, the next round starts at 43.
    next = store->get_int("SavedCash") + 1;
  }
}

TEST(SqliteStoreFiles, AClosedStoreIsOneFileAndAFirstRunLeavesNothingElse) {
  TempDir dir;
  {
    // The inner scope destroys the store before the snapshot. While it is open, SQLite in WAL mode
    // keeps extra files beside the database.
    auto store = SqliteSettings::open(dir / "save.db");
    store->set_int("SavedCash", 5);
  }
  const auto entries = test::snapshot(dir.path());
  ASSERT_EQ(entries.size(), 1U);
  EXPECT_EQ(entries.begin()->first, "save.db");
}

TEST(SqliteStoreFiles, AMissingFolderIsMadeOnTheFirstRun) {
  TempDir dir;
  const auto path = dir.path() / "data" / "fightlayer" / "save.db";
  // The temporary store is destroyed at the end of this statement, so the next line reads the
  // value back from disk.
  SqliteSettings::open(path)->set_int("level", 4);
  EXPECT_EQ(SqliteSettings::open(path)->get_int("level"), 4);
}

}  // namespace
}  // namespace fl
