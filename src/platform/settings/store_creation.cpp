/*
 * Makes a store by building it in a temporary file in the destination's folder, syncing that file
 * and hard-linking it to the final name, then clears up what interrupted runs left behind. The two
 * halves are tied together by an flock on the temporary file: creation holds it from just after
 * mkstemp until it returns, and cleanup skips a file whose lock it cannot take. Both also depend
 * on the same naming pattern, so a change to the mkstemp template must be matched in the cleanup's
 * prefix and suffix length.
 */
#include "platform/settings/store_creation.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>

#include <cerrno>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/settings/settings_error.hpp"
#include "platform/settings/sqlite_handle.hpp"
#include "platform/settings/store_schema.hpp"

namespace fl {
namespace {

std::string errno_text(const char* what) {
  std::string text = what;
  text += ": ";
  text += std::strerror(errno);
  return text;
}

bool fsync_path(const std::filesystem::path& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// Owns an open descriptor and closes it once, hence no copying; closing it also gives up the flock
// taken through it.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { ::close(fd_); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

 private:
  int fd_;
};

constexpr const char* kSidecars[] = {"", "-journal", "-wal", "-shm"};

// `name` is `prefix` followed by the six letters or digits mkstemp adds and, after
// them, nothing or one of the suffixes SQLite gives its files; gives the stem.
std::optional<std::string> temporary_stem(const std::string& name, const std::string& prefix) {
  // With the prefix "save.db.new-", the name "save.db.new-Ab12Cd-wal" gives the stem
  // "save.db.new-Ab12Cd", while "save.db.new-Ab1" is too short and "save.db.new-Ab12Cd.bak" fails
  // on its suffix.
  if (!name.starts_with(prefix) || name.size() < prefix.size() + 6) return std::nullopt;
  for (std::size_t i = prefix.size(); i < prefix.size() + 6; ++i) {
    if (std::isalnum(static_cast<unsigned char>(name[i])) == 0) return std::nullopt;
  }
  const std::string suffix = name.substr(prefix.size() + 6);
  for (const char* s : kSidecars) {
    if (suffix == s) return name.substr(0, prefix.size() + 6);
  }
  return std::nullopt;
}

// Removes the temporary file and whatever SQLite left beside it.
class TempStore {
 public:
  explicit TempStore(std::filesystem::path path) : path_(std::move(path)) {}
  TempStore(const TempStore&) = delete;
  TempStore& operator=(const TempStore&) = delete;
  ~TempStore() {
    // After a successful link the store has two names, so unlinking the temporary one leaves its
    // data in place. Suffixes with no file simply fail to unlink, which is ignored.
    for (const char* suffix : kSidecars) ::unlink((path_.string() + suffix).c_str());
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void build_schema(const std::filesystem::path& path, const std::filesystem::path& temp) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(temp.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_EXRESCODE, nullptr);
  // SQLite usually returns a handle even when opening fails, so it is owned before rc is looked
  // at.
  SqliteDb db(raw);
  if (rc != SQLITE_OK) {
    throw store_error(path, std::string("cannot be created: ") + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
  }
  const std::string script = std::string("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; BEGIN; ") +
                             "PRAGMA application_id = " + std::to_string(store_schema::kApplicationId) + "; " +
                             store_schema::kCreateTable + "; " + store_schema::identity_script() + " COMMIT;";
  if (sqlite3_exec(db.get(), script.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw store_error(path, std::string("cannot be created: ") + sqlite3_errmsg(db.get()));
  }
  // Closing checkpoints the WAL into the file; a failure there means the file is incomplete.
  if (sqlite3_close(db.release()) != SQLITE_OK) throw store_error(path, "cannot be created: closing failed");
}

}  // namespace

void create_store_file(const std::filesystem::path& path) {
  std::filesystem::path folder = path.parent_path();
  // A bare name such as "save.db" has an empty parent path, which could be neither created nor
  // opened for syncing.
  if (folder.empty()) folder = ".";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) throw store_error(path, "cannot create its folder: " + ec.message());

  std::string name = path.string() + ".new-XXXXXX";
  // mkstemp writes the chosen letters over the X's, so it needs a writable, null-terminated
  // buffer.
  std::vector<char> name_buffer(name.begin(), name.end());
  name_buffer.push_back('\0');
  const int fd = ::mkstemp(name_buffer.data());
  if (fd < 0) throw store_error(path, errno_text("cannot be created"));
  TempStore temp{std::filesystem::path(name_buffer.data())};
  // Held until the store is in place: a lock the next open finds taken means "in use".
  const Descriptor held(fd);
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) throw store_error(path, errno_text("cannot be created: locking failed"));
  struct stat by_fd {}, by_name {};
  // Between mkstemp and flock a cleanup in another process may lock and unlink the new file. The
  // lock would then be on a nameless inode, so the name must still lead to the inode behind fd.
  if (::fstat(fd, &by_fd) != 0 || ::stat(temp.path().c_str(), &by_name) != 0 || by_fd.st_ino != by_name.st_ino) {
    throw store_error(path, "cannot be created: its temporary file was removed by another program");
  }

  build_schema(path, temp.path());
  // The contents must be on disk before the store's name can lead to them; the folder sync further
  // down makes the name itself durable.
  if (!fsync_path(temp.path(), O_RDONLY)) throw store_error(path, errno_text("cannot be created: sync failed"));
  // link() refuses to replace: if another process made the store meanwhile, that one is opened.
  if (::link(temp.path().c_str(), path.c_str()) != 0 && errno != EEXIST) {
    throw store_error(path, errno_text("cannot be created"));
  }
  if (!fsync_path(folder, O_RDONLY | O_DIRECTORY)) {
    throw store_error(path, errno_text("cannot be created: folder sync failed"));
  }
}

void remove_stale_temporaries(const std::filesystem::path& path) {
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  const std::string prefix = path.filename().string() + ".new-";
  std::set<std::string> stems;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // Names are gathered before anything is deleted, so the folder is not changed while it is
    // being listed. The set folds a file and its sidecars into one stem, and also catches sidecars
    // whose main file is already gone.
    if (auto stem = temporary_stem(it->path().filename().string(), prefix)) stems.insert(*stem);
  }
  for (const std::string& stem : stems) {
    const std::filesystem::path temp = folder / stem;
    struct stat st {};
    const bool has_main = ::lstat(temp.c_str(), &st) == 0;
    if (has_main && !S_ISREG(st.st_mode)) continue;
    int fd = -1;
    if (has_main) {
      // The name may have changed since lstat: O_NOFOLLOW refuses a link put there, and O_NONBLOCK
      // keeps a FIFO from stalling the open.
      fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
      if (fd < 0) continue;
      // A creation still running holds the lock; one that was killed let it go.
      if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        continue;
      }
    }
    // The main file goes last, so the locked file keeps its name until its sidecars have been
    // dealt with. Without a main file there is no lock to test, and the leftovers are removed
    // directly.
    for (const char* suffix : {"-journal", "-wal", "-shm", ""}) {
      const std::filesystem::path file = folder / (stem + suffix);
      if (::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(file.c_str());
    }
    if (fd >= 0) ::close(fd);
  }
}

}  // namespace fl
