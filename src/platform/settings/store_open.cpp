#include "platform/settings/store_open.hpp"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include "platform/settings/settings_error.hpp"
#include "platform/settings/store_access.hpp"
#include "platform/settings/store_creation.hpp"
#include "platform/settings/store_header.hpp"
#include "platform/settings/store_image.hpp"
#include "platform/settings/store_replay_check.hpp"
#include "platform/settings/store_schema.hpp"
#include "platform/settings/store_sql.hpp"

namespace fl {
namespace {

namespace fs = std::filesystem;

SettingMap load(const fs::path& path, sqlite3* db) {
  SettingMap cache;
  SqliteStmt stmt = prepare(path, db, store_schema::kSelectAll);
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    std::string key = column_text(stmt.get(), 0);
    if (sqlite3_column_type(stmt.get(), 1) == SQLITE_TEXT) {
      cache.emplace(std::move(key), column_text(stmt.get(), 1));
      continue;
    }
    const sqlite3_int64 number = sqlite3_column_int64(stmt.get(), 1);
    if (sqlite3_column_type(stmt.get(), 1) != SQLITE_INTEGER || number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max()) {
      throw store_error(path, "is corrupt: the value of \"" + key + "\" is not a 32-bit integer or a text");
    }
    cache.emplace(std::move(key), static_cast<std::int32_t>(number));
  }
  if (rc != SQLITE_DONE) throw read_error(path, db);
  return cache;
}

// Removes the -wal and -shm files that opening a refused file made, so a
// refused file is left as it was found.
class SidecarGuard {
 public:
  explicit SidecarGuard(const fs::path& path)
      : wal_(path.string() + "-wal"), shm_(path.string() + "-shm"), had_wal_(fs::exists(wal_)),
        had_shm_(fs::exists(shm_)) {}
  void tidy() const {
    std::error_code ec;
    if (!had_wal_ && fs::file_size(wal_, ec) == 0 && !ec) fs::remove(wal_, ec);
    if (!had_shm_ && !fs::exists(wal_, ec)) fs::remove(shm_, ec);
  }

 private:
  fs::path wal_;
  fs::path shm_;
  bool had_wal_;
  bool had_shm_;
};

// A first run makes the store; anything but a regular file is refused.
void refuse_unless_regular_file(const fs::path& path, const fs::path& wal) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (ec && status.type() != fs::file_type::not_found) throw store_error(path, "cannot be reached: " + ec.message());
  switch (status.type()) {
    case fs::file_type::regular:
      return;
    case fs::file_type::not_found:
      if (fs::is_symlink(fs::symlink_status(path, ec))) throw store_error(path, "is a link to a missing file");
      // A journal without its store is what is left of a store that went missing, not a first run.
      if (exists_at_all(wal)) {
        throw store_error(path, "is missing, but its journal \"" + wal.string() +
                                    "\" is there: restore the store, or remove the journal to start afresh");
      }
      create_store_file(path);
      return;
    case fs::file_type::directory:
      throw store_error(path, "is a directory, not a settings file");
    default:
      throw store_error(path, "is not a regular file");
  }
}

std::string errno_text(int error) { return std::strerror(error); }

// What a failure of SQLite on the real files says, in words of what is wrong.
SettingsError open_error(const fs::path& path, sqlite3* db, int rc) {
  const int code = rc & 0xff;
  std::string detail = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  const int error = db != nullptr ? sqlite3_system_errno(db) : 0;
  if (error != 0) detail += std::string(" (") + errno_text(error) + ")";
  if (code == SQLITE_FULL || error == ENOSPC || error == EDQUOT) {
    return store_error(path, "cannot be written: the disk is full: " + detail);
  }
  if (error == EROFS || error == EACCES || error == EPERM) return store_error(path, "cannot be written: " + detail);
  if (code == SQLITE_READONLY || code == SQLITE_PERM) return store_error(path, "cannot be written: " + detail);
  if (code == SQLITE_BUSY || code == SQLITE_LOCKED) return store_error(path, "is in use by another program: " + detail);
  if (code == SQLITE_CANTOPEN) return store_error(path, "cannot be opened: " + detail);
  return store_error(path, "cannot be read or written: " + detail);
}

void run(const fs::path& path, sqlite3* db, const char* sql) {
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) throw open_error(path, db, sqlite3_extended_errcode(db));
}

}  // namespace

OpenedStore open_store(const fs::path& path) {
  refuse_unless_regular_file(path, path.string() + "-wal");
  // SQLite names the journal and index after the file a link leads to.
  std::error_code ec;
  fs::path target = fs::is_symlink(path, ec) ? fs::canonical(path, ec) : path;
  if (ec) throw store_error(path, "cannot be reached: " + ec.message());
  const fs::path wal_path = target.string() + "-wal";
  const fs::path shm_path = target.string() + "-shm";
  if (auto problem = store_header_problem(target)) throw store_error(path, *problem);
  const std::optional<std::string> file = read_whole(path, target);
  if (!file || file->size() < 100) throw store_error(path, "is too short to be a settings store");
  std::optional<StoreIdentity> identity;
  const std::int32_t version = check_replay(path, wal_path, *file, read_whole(path, wal_path), identity);
  refuse_unwritable(target, wal_path, shm_path);

  const SidecarGuard sidecars(target);
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(target.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_EXRESCODE, nullptr);
  SqliteDb db(raw);
  OpenedStore store;
  try {
    if (rc != SQLITE_OK) throw open_error(path, raw, rc);
    // Until the file is known to be ours as it was checked, closing must not checkpoint into it.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_busy_timeout(db.get(), 1000);
    // SQLite quietly opens a file it may not write read-only; every write would then fail.
    if (sqlite3_db_readonly(db.get(), "main") == 1) {
      throw store_error(path, "cannot be written: SQLite could open it for reading only");
    }
    run(path, db.get(), "BEGIN IMMEDIATE");
    const bool same = read_store_identity(path, db.get()) == identity;
    run(path, db.get(), "ROLLBACK");
    if (!same) throw store_error(path, "changed while it was being opened: try again");
  } catch (...) {
    db.reset();
    sidecars.tidy();
    throw;
  }

  exec(path, db.get(), "PRAGMA synchronous = FULL", "cannot be set up");
  const std::string mode = single_text(path, db.get(), "PRAGMA journal_mode = WAL");
  if (mode != "wal") throw store_error(path, "cannot be put in WAL journal mode (\"" + mode + "\")");
  if (version == store_schema::kFirstVersion) {
    const std::string upgrade = "BEGIN IMMEDIATE; " + store_schema::identity_script() + " COMMIT;";
    if (sqlite3_exec(db.get(), upgrade.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
      const SettingsError error = open_error(path, db.get(), sqlite3_extended_errcode(db.get()));
      if (sqlite3_get_autocommit(db.get()) == 0) sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw error;
    }
  }

  store.cache = load(path, db.get());
  store.upsert = prepare(path, db.get(), store_schema::kUpsert, SQLITE_PREPARE_PERSISTENT);
  // Only now is the file known to be a sound store of ours: until here, closing must not
  // checkpoint the WAL into a file that is about to be refused.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  store.db = std::move(db);
  remove_stale_temporaries(path);
  return store;
}

}  // namespace fl
