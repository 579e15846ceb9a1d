// A store the program cannot write is refused at open, saying so, rather than
// opened to fail every write; and an open tidies what killed first runs left.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "platform/settings/sqlite_settings.hpp"
#include "platform/settings/store_files.hpp"

namespace fl {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

constexpr uid_t kNobody = 65534;

struct Unwritable {
  const char* name;
  std::function<void(const fs::path& save)> make;
  bool unprivileged;  // permissions do not hold for root: the open runs as another user
};
void PrintTo(const Unwritable& c, std::ostream* out) { *out << c.name; }

const Unwritable kUnwritable[] = {
    {"IndexIsADirectory", [](const fs::path& save) { fs::create_directory(save.string() + "-shm"); }, false},
    {"JournalIsADirectory", [](const fs::path& save) { fs::create_directory(save.string() + "-wal"); }, false},
    {"ReadOnlyFile", [](const fs::path& save) { fs::permissions(save, fs::perms::owner_read | fs::perms::others_read); },
     true},
    {"ReadOnlyFolder",
     [](const fs::path& save) {
       fs::permissions(save, fs::perms::all);
       fs::permissions(save.parent_path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
     },
     true},
};

class UnwritableStore : public ::testing::TestWithParam<Unwritable> {};

// The message of a refused open, or "opened"; in a child of another user when asked.
std::string open_error(const fs::path& save, bool unprivileged) {
  if (!unprivileged || ::geteuid() != 0) {
    try {
      SqliteSettings::open(save);
      return "opened";
    } catch (const SettingsError& e) {
      return e.what();
    }
  }
  int fds[2];
  if (::pipe(fds) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    std::string message = "opened";
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) message = "cannot change user";
    try {
      if (message == "opened") SqliteSettings::open(save);
    } catch (const SettingsError& e) {
      message = e.what();
    }
    const ssize_t written = ::write(fds[1], message.data(), message.size());
    ::_exit(written == static_cast<ssize_t>(message.size()) ? 0 : 1);
  }
  ::close(fds[1]);
  std::string message;
  char buffer[512];
  for (ssize_t n = 0; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) message.append(buffer, static_cast<std::size_t>(n));
  ::close(fds[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return message;
}

TEST_P(UnwritableStore, IsRefusedAsUnwritableAndLeftAsItWas) {
  TempDir dir;
  const fs::path save = dir / "save.db";
  SqliteSettings::open(save)->set_int("SavedCash", 5);
  if (GetParam().unprivileged) {
    fs::permissions(dir.path(), fs::perms::all);  // the other user must reach the store
    fs::permissions(save, fs::perms::all);
  }
  GetParam().make(save);
  const auto before = test::snapshot(dir.path());
  const std::string message = open_error(save, GetParam().unprivileged);
  EXPECT_NE(message.find("cannot be written"), std::string::npos) << message;
  EXPECT_NE(message.find(save.string()), std::string::npos) << message;
  fs::permissions(dir.path(), fs::perms::owner_all);
  EXPECT_EQ(test::snapshot(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Stores, UnwritableStore, ::testing::ValuesIn(kUnwritable),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// Only names of the exact pattern beside this save, and only those no creation holds.
TEST(StaleTemporaries, TheNextOpenRemovesItsOwnThatAreNotInUse) {
  TempDir dir;
  const fs::path save = dir / "save.db";
  SqliteSettings::open(save)->set_int("SavedCash", 5);
  const char* stale[] = {"save.db.new-a1B2c3", "save.db.new-a1B2c3-wal", "save.db.new-a1B2c3-shm",
                         "save.db.new-Zz0099-journal"};
  const char* kept[] = {"save.db.new-held01", "save.db.new-abc",     "save.db.new-abcdefg",
                        "save.db.new-a1B2c3.bak", "other.db.new-a1B2c3", "save.db.old-a1B2c3"};
  for (const char* name : stale) test::write_file(dir / name, "left by a killed first run");
  for (const char* name : kept) test::write_file(dir / name, "not ours to remove");
  // A creation still running holds its file locked.
  const int held = ::open((dir / "save.db.new-held01").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  EXPECT_EQ(SqliteSettings::open(save)->get_int("SavedCash"), 5);
  ::close(held);
  for (const char* name : stale) EXPECT_FALSE(fs::exists(dir / name)) << name;
  for (const char* name : kept) EXPECT_TRUE(fs::exists(dir / name)) << name;
}

}  // namespace
}  // namespace fl
