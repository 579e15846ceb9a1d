#include "platform/settings/store_open.hpp"

#include <sqlite3.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/settings/settings_error.hpp"
#include "platform/settings/store_creation.hpp"
#include "platform/settings/store_header.hpp"
#include "platform/settings/store_schema.hpp"

namespace fl {
namespace {

namespace fs = std::filesystem;

std::string column_text(sqlite3_stmt* stmt, int column) {
  const auto* text = sqlite3_column_text(stmt, column);
  const int size = sqlite3_column_bytes(stmt, column);
  if (text == nullptr) return {};
  return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
}

// What a failed read says about the file.
SettingsError read_error(const fs::path& path, sqlite3* db) {
  const int code = sqlite3_errcode(db) & 0xff;
  const char* what = code == SQLITE_CORRUPT ? "is corrupt: "
                     : code == SQLITE_NOTADB ? "is not a settings store: "
                                             : "cannot be read: ";
  return store_error(path, what + std::string(sqlite3_errmsg(db)));
}

SqliteStmt prepare(const fs::path& path, sqlite3* db, const char* sql, unsigned flags = 0) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v3(db, sql, -1, flags, &raw, nullptr) != SQLITE_OK) {
    throw read_error(path, db);
  }
  return SqliteStmt(raw);
}

void exec(const fs::path& path, sqlite3* db, const char* sql, const char* doing) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw store_error(path, std::string(doing) + ": " + sqlite3_errmsg(db));
  }
}

// Runs `sql` and returns its single text result; reads only.
std::string single_text(const fs::path& path, sqlite3* db, const char* sql) {
  SqliteStmt stmt = prepare(path, db, sql);
  const int rc = sqlite3_step(stmt.get());
  if (rc == SQLITE_ROW) return column_text(stmt.get(), 0);
  if (rc == SQLITE_DONE) return {};
  throw read_error(path, db);
}

// The schema, version and integrity of an open store. Only reads.
void check_contents(const fs::path& path, sqlite3* db) {
  const std::string version = single_text(path, db, "PRAGMA user_version");
  if (version != std::to_string(store_schema::kSchemaVersion)) {
    throw store_error(path, "has schema version " + version + ", this program reads version " +
                                std::to_string(store_schema::kSchemaVersion));
  }
  SqliteStmt schema = prepare(path, db, "SELECT type, name, sql FROM sqlite_schema");
  int tables = 0;
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(schema.get())) == SQLITE_ROW) {
    const bool expected = column_text(schema.get(), 0) == "table" &&
                          column_text(schema.get(), 1) == store_schema::kTableName &&
                          column_text(schema.get(), 2) == store_schema::kCreateTable;
    if (!expected) throw store_error(path, "has an unexpected schema (\"" + column_text(schema.get(), 1) + "\")");
    ++tables;
  }
  if (rc != SQLITE_DONE) throw read_error(path, db);
  if (tables != 1) throw store_error(path, "has an unexpected schema (no settings table)");
  // The first lines of the check's findings are enough to tell what broke.
  SqliteStmt check = prepare(path, db, "PRAGMA quick_check(4)");
  std::string findings;
  while ((rc = sqlite3_step(check.get())) == SQLITE_ROW) {
    if (!findings.empty()) findings += "; ";
    findings += column_text(check.get(), 0);
  }
  if (rc != SQLITE_DONE) throw read_error(path, db);
  if (findings != "ok") throw store_error(path, "is corrupt: " + findings);
}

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

void refuse_unless_regular_file(const fs::path& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (ec && status.type() != fs::file_type::not_found) throw store_error(path, "cannot be reached: " + ec.message());
  switch (status.type()) {
    case fs::file_type::regular:
      return;
    case fs::file_type::not_found:
      if (fs::is_symlink(fs::symlink_status(path, ec))) throw store_error(path, "is a link to a missing file");
      create_store_file(path);
      return;
    case fs::file_type::directory:
      throw store_error(path, "is a directory, not a settings file");
    default:
      throw store_error(path, "is not a regular file");
  }
}

}  // namespace

OpenedStore open_store(const fs::path& path) {
  refuse_unless_regular_file(path);
  if (auto problem = store_header_problem(path)) throw store_error(path, *problem);

  const SidecarGuard sidecars(path);
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_EXRESCODE, nullptr);
  SqliteDb db(raw);
  if (rc != SQLITE_OK) {
    throw store_error(path, std::string("cannot be opened: ") + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
  }
  // Until the file is known to be ours, closing must not checkpoint into it.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_busy_timeout(db.get(), 1000);
  try {
    exec(path, db.get(), "BEGIN", "cannot be read");
    check_contents(path, db.get());
    exec(path, db.get(), "COMMIT", "cannot be read");
  } catch (...) {
    db.reset();
    sidecars.tidy();
    throw;
  }

  exec(path, db.get(), "PRAGMA synchronous = FULL", "cannot be set up");
  const std::string mode = single_text(path, db.get(), "PRAGMA journal_mode = WAL");
  if (mode != "wal") throw store_error(path, "cannot be put in WAL journal mode (\"" + mode + "\")");

  OpenedStore store;
  store.cache = load(path, db.get());
  store.upsert = prepare(path, db.get(), store_schema::kUpsert, SQLITE_PREPARE_PERSISTENT);
  // Only now is the file known to be a sound store of ours: until here, closing must not
  // checkpoint the WAL into a file that is about to be refused.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  store.db = std::move(db);
  return store;
}

}  // namespace fl
