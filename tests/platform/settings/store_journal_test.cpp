// A store's journal (-wal) is replayed only when it is this store's, follows on
// from the file and loses nothing; otherwise the store is refused, the message
// names the journal, and every file is left as it was.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "platform/settings/sqlite_settings.hpp"
#include "platform/settings/store_files.hpp"
#include "platform/settings/store_schema.hpp"

namespace fl {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Sizes in SQLite's WAL format: a 32-byte file header, then frames.
constexpr std::size_t kWalHeader = 32;
// Each frame is a 24-byte header and one page. The offsets below hold only while the stores use
// pages of 4096 bytes.
constexpr std::size_t kFrame = 24 + 4096;

// A process that writes `count` values and dies without closing: its writes stay in the journal.
void crash_after_writes(const fs::path& path, int count, const char* prefix = "key") {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child leaves through _exit, which runs no destructors. The store is therefore not
    // closed, and no closing checkpoint moves the journal into the file.
    auto store = SqliteSettings::open(path);
    for (int i = 0; i < count; ++i) store->set_int(prefix + std::to_string(i), i);
    ::_exit(0);
  }
  int status = 0;
  // A signal can interrupt the wait before the child has ended, so it is repeated on EINTR.
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // A journal no longer than its header would hold no frames, and the cases built on it would test
  // nothing.
  ASSERT_GT(fs::file_size(path.string() + "-wal"), kWalHeader);
}

std::string wal(const fs::path& path) { return path.string() + "-wal"; }

// One way to spoil a store: make prepares the files, and what is a part of the message the open
// must then give.
struct Refusal {
  const char* name;
  std::function<void(const TempDir&, const fs::path&)> make;
  const char* what;
};
void PrintTo(const Refusal& c, std::ostream* out) { *out << c.name; }

const Refusal kRefusals[] = {
    {"AnotherStoresJournal",
     [](const TempDir& dir, const fs::path& save) {
       // The temporary store closes at the end of this statement. The copy_file below throws if
       // its target exists, so it relies on no journal being left here.
       SqliteSettings::open(save)->set_int("SavedCash", 100);
       fs::create_directory(dir / "other");
       crash_after_writes(dir / "other/save.db", 5);
       fs::copy_file(wal(dir / "other/save.db"), wal(save));
       fs::remove_all(dir / "other");
     },
     "belongs to another settings store"},
    {"JournalOfAnOlderCopy",
     [](const TempDir& dir, const fs::path& save) {
       SqliteSettings::open(save)->set_int("SavedCash", 100);
       // The copy holds 100. The store then moves on to 200 and leaves a journal of later writes,
       // and the rename puts the old copy under that newer journal.
       fs::copy_file(save, dir / "backup.db");
       SqliteSettings::open(save)->set_int("SavedCash", 200);
       crash_after_writes(save, 3);
       fs::rename(dir / "backup.db", save);
     },
     "does not follow on from this file"},
    {"FlippedBitMidJournal",
     [](const TempDir&, const fs::path& save) {
       crash_after_writes(save, 20);
       std::string bytes = test::read_file(wal(save));
       // Skips the header and three whole frames, then the fourth frame's own header, and changes
       // byte 1000 of its page: 32 + 3 * 4120 + 24 + 1000 = 13416. Whole frames follow it, so this
       // cannot pass for a write cut short by a crash.
       bytes.at(kWalHeader + 3 * kFrame + 24 + 1000) ^= 0x10;
       test::write_file(wal(save), bytes);
     },
     "is damaged: frame 4"},
    {"DamagedJournalHeader",
     [](const TempDir&, const fs::path& save) {
       crash_after_writes(save, 4);
       std::string bytes = test::read_file(wal(save));
       bytes.at(12) ^= 0x01;  // the checkpoint sequence, under the header's checksum
       test::write_file(wal(save), bytes);
     },
     "damaged header"},
    {"JournalWithoutItsStore",
     [](const TempDir&, const fs::path& save) {
       crash_after_writes(save, 2);
       fs::remove(save);
     },
     "is missing, but its journal"},
    {"ForeignDatabasesJournal",
     [](const TempDir& dir, const fs::path& save) {
       SqliteSettings::open(save)->set_int("SavedCash", 100);
       // The final true keeps the changes in the -wal file when the database closes, so there is a
       // journal to move.
       test::make_database(dir / "foreign.db", "PRAGMA journal_mode = WAL; CREATE TABLE t (x); INSERT INTO t VALUES (1);",
                           true);
       fs::rename(wal(dir / "foreign.db"), wal(save));
       fs::remove(dir / "foreign.db");
     },
     "cannot be replayed into it: with it, the store is a SQLite database of another application"},
};

class RefusedJournal : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedJournal, IsNamedAndEveryFileIsLeftAsItWas) {
  TempDir dir;
  const fs::path save = dir / "save.db";
  GetParam().make(dir, save);
  // Taken after make, so the damage is part of the state that the refused open must leave alone.
  const auto before = test::snapshot(dir.path());
  try {
    SqliteSettings::open(save);
    FAIL() << "opened";
  } catch (const SettingsError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find(GetParam().what), std::string::npos) << message;
    EXPECT_NE(message.find(save.string()), std::string::npos) << message;
  }
  EXPECT_EQ(test::snapshot(dir.path()), before);
  // An index file may be there only if it was there before the open.
  EXPECT_FALSE(fs::exists(save.string() + "-shm") && before.count("save.db-shm") == 0);
}

INSTANTIATE_TEST_SUITE_P(Journals, RefusedJournal, ::testing::ValuesIn(kRefusals),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// A crash mid-write cuts the journal short or leaves its last write incomplete: the
// store opens with every write before it.
TEST(TornJournal, ACutShortOrDamagedLastWriteStillOpens) {
  for (const bool cut : {true, false}) {
    TempDir dir;
    const fs::path save = dir / "save.db";
    crash_after_writes(save, 10);
    std::string bytes = test::read_file(wal(save));
    // Counted from the size, because one write may take more than one frame.
    const std::size_t frames = (bytes.size() - kWalHeader) / kFrame;
    if (cut) {
      // Keeps all frames but the last whole, then 100 bytes of the last: its header and 76 bytes
      // of its page.
      bytes.resize(kWalHeader + (frames - 1) * kFrame + 100);
    } else {
      // Changes one bit in the last frame's page, so the frame no longer matches its checksum.
      bytes.at(kWalHeader + (frames - 1) * kFrame + 24 + 50) ^= 0x01;
    }
    test::write_file(wal(save), bytes);
    auto store = SqliteSettings::open(save);
    // Losing the last frame loses the whole write it completes, which is key9, while key0 to key8
    // lie in frames before it.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(store->get_int("key" + std::to_string(i)), i) << (cut ? "cut" : "flip");
    EXPECT_EQ(store->find("key9"), std::nullopt);
  }
}

// Through a link, the journal that counts is the one beside the file the link leads to.
TEST(LinkedStore, ItsJournalIsTheOneBesideTheFileItLeadsTo) {
  TempDir dir;
  fs::create_directory(dir / "real");
  crash_after_writes(dir / "real/save.db", 3);
  fs::create_symlink(dir / "real/save.db", dir / "link.db");
  EXPECT_EQ(SqliteSettings::open(dir / "link.db")->get_int("key2"), 2);
  // The journal must not be looked for, or made, under the link's own name.
  EXPECT_FALSE(fs::exists(dir / "link.db-wal"));
}

// Stores made before stores had an identity open, keep their values and gain one.
TEST(FirstVersionStore, OpensAndGainsAnIdentity) {
  TempDir dir;
  const fs::path save = dir / "save.db";
  // Builds a version 1 store by hand, with the application's id and table but no identity. The
  // joined string is a temporary that lives until the call returns, so its c_str() stays valid.
  test::make_database(save, ("PRAGMA journal_mode = WAL; PRAGMA application_id = " +
                             std::to_string(store_schema::kApplicationId) + "; PRAGMA user_version = 1; " +
                             store_schema::kCreateTable + "; INSERT INTO settings VALUES ('SavedCash', 75);")
                                .c_str());
  EXPECT_EQ(SqliteSettings::open(save)->get_int("SavedCash"), 75);
  // The earlier open has already upgraded the file. This leaves a journal behind, and the next
  // open must accept it as belonging to the store with its new identity.
  crash_after_writes(save, 2);
  auto store = SqliteSettings::open(save);
  EXPECT_EQ(store->get_int("SavedCash"), 75);
  EXPECT_EQ(store->get_int("key1"), 1);
}

}  // namespace
}  // namespace fl
