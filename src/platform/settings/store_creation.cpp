#include "platform/settings/store_creation.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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

// Removes the temporary file and whatever SQLite left beside it.
class TempStore {
 public:
  explicit TempStore(std::filesystem::path path) : path_(std::move(path)) {}
  TempStore(const TempStore&) = delete;
  TempStore& operator=(const TempStore&) = delete;
  ~TempStore() {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) ::unlink((path_.string() + suffix).c_str());
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void build_schema(const std::filesystem::path& path, const std::filesystem::path& temp) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(temp.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_EXRESCODE, nullptr);
  SqliteDb db(raw);
  if (rc != SQLITE_OK) {
    throw store_error(path, std::string("cannot be created: ") + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
  }
  const std::string script = std::string("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; BEGIN; ") +
                             "PRAGMA application_id = " + std::to_string(store_schema::kApplicationId) +
                             "; PRAGMA user_version = " + std::to_string(store_schema::kSchemaVersion) + "; " +
                             store_schema::kCreateTable + "; COMMIT;";
  if (sqlite3_exec(db.get(), script.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw store_error(path, std::string("cannot be created: ") + sqlite3_errmsg(db.get()));
  }
  // Closing checkpoints the WAL into the file; a failure there means the file is incomplete.
  if (sqlite3_close(db.release()) != SQLITE_OK) throw store_error(path, "cannot be created: closing failed");
}

}  // namespace

void create_store_file(const std::filesystem::path& path) {
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) throw store_error(path, "cannot create its folder: " + ec.message());

  std::string name = path.string() + ".new-XXXXXX";
  std::vector<char> name_buffer(name.begin(), name.end());
  name_buffer.push_back('\0');
  const int fd = ::mkstemp(name_buffer.data());
  if (fd < 0) throw store_error(path, errno_text("cannot be created"));
  ::close(fd);
  TempStore temp{std::filesystem::path(name_buffer.data())};

  build_schema(path, temp.path());
  if (!fsync_path(temp.path(), O_RDONLY)) throw store_error(path, errno_text("cannot be created: sync failed"));
  // link() refuses to replace: if another process made the store meanwhile, that one is opened.
  if (::link(temp.path().c_str(), path.c_str()) != 0 && errno != EEXIST) {
    throw store_error(path, errno_text("cannot be created"));
  }
  if (!fsync_path(folder, O_RDONLY | O_DIRECTORY)) {
    throw store_error(path, errno_text("cannot be created: folder sync failed"));
  }
}

}  // namespace fl
