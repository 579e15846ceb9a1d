/*
 * Decides whether an SQLite database is a sound settings store and reads its identity, through
 * whatever handle the caller supplies. StoreImage provides such a handle over bytes held in
 * memory, so the same checks can run without opening the real file. The content check goes from
 * application id to version, then schema, then integrity, so a foreign or unsupported database is
 * named as such before its pages are examined. Every refusal is thrown as an error naming the
 * caller's path.
 */
#include "platform/settings/store_image.hpp"

#include <sqlite3.h>

#include <string>
#include <utility>

#include "platform/settings/settings_error.hpp"
#include "platform/settings/store_sql.hpp"
#include "platform/settings/store_schema.hpp"

namespace fl {
namespace {

namespace fs = std::filesystem;

// The first lines of the check's findings are enough to tell what broke.
void check_integrity(const fs::path& path, sqlite3* db) {
  SqliteStmt check = prepare(path, db, "PRAGMA quick_check(4)");
  std::string findings;
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(check.get())) == SQLITE_ROW) {
    if (!findings.empty()) findings += "; ";
    findings += column_text(check.get(), 0);
  }
  if (rc != SQLITE_DONE) throw read_error(path, db);
  if (findings != "ok") throw store_error(path, "is corrupt: " + findings);
}

}  // namespace

std::int32_t check_store_contents(const fs::path& path, sqlite3* db) {
  // The file's header was checked; a journal may bring another header with it.
  if (single_text(path, db, "PRAGMA application_id") != std::to_string(static_cast<std::int32_t>(store_schema::kApplicationId))) {
    throw store_error(path, "is a SQLite database of another application, not a settings store");
  }
  const std::string version = single_text(path, db, "PRAGMA user_version");
  const bool first = version == std::to_string(store_schema::kFirstVersion);
  if (!first && version != std::to_string(store_schema::kSchemaVersion)) {
    throw store_error(path, "has schema version " + version + ", this program reads version " +
                                std::to_string(store_schema::kSchemaVersion));
  }
  struct Expected {
    const char* type;
    const char* name;
    const char* sql;
    bool found;
  };
  // For a first-version store the identity table and triggers start as found, so their absence is
  // accepted. Since a found entry cannot match again, their presence in such a store is refused as
  // unexpected.
  Expected expected[] = {
      {"table", store_schema::kTableName, store_schema::kCreateTable, false},
      {"table", store_schema::kIdentityTable, store_schema::kCreateIdentity, first},
      {"trigger", "count_inserts", store_schema::kCountInserts, first},
      {"trigger", "count_updates", store_schema::kCountUpdates, first},
  };
  SqliteStmt schema = prepare(path, db, "SELECT type, name, sql FROM sqlite_schema");
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(schema.get())) == SQLITE_ROW) {
    const std::string name = column_text(schema.get(), 1);
    bool known = false;
    for (Expected& e : expected) {
      // Type, name and SQL text must match exactly, so even a difference in spacing inside a
      // definition is refused, as is an extra index or view.
      if (!e.found && column_text(schema.get(), 0) == e.type && name == e.name && column_text(schema.get(), 2) == e.sql) {
        e.found = known = true;
      }
    }
    if (!known) throw store_error(path, "has an unexpected schema (\"" + name + "\")");
  }
  if (rc != SQLITE_DONE) throw read_error(path, db);
  if (!expected[0].found) throw store_error(path, "has an unexpected schema (no settings table)");
  for (const Expected& e : expected) {
    if (!e.found) throw store_error(path, std::string("has an unexpected schema (no \"") + e.name + "\")");
  }
  // Left until last because it walks the database's pages, while the checks above need little more
  // than the header and schema.
  check_integrity(path, db);
  return first ? store_schema::kFirstVersion : store_schema::kSchemaVersion;
}

std::optional<StoreIdentity> read_store_identity(const fs::path& path, sqlite3* db) {
  if (single_text(path, db, "PRAGMA user_version") == std::to_string(store_schema::kFirstVersion)) return std::nullopt;
  SqliteStmt stmt = prepare(path, db, store_schema::kSelectIdentity);
  int rc = sqlite3_step(stmt.get());
  if (rc != SQLITE_ROW) {
    if (rc == SQLITE_DONE) throw store_error(path, "is corrupt: it has lost its identity");
    throw read_error(path, db);
  }
  StoreIdentity identity;
  // SQLite gives a null pointer for NULL or a zero-length blob, which becomes an empty id. The
  // bytes are copied here because the pointer is no longer valid after the next step.
  const auto* id = static_cast<const char*>(sqlite3_column_blob(stmt.get(), 0));
  identity.id.assign(id != nullptr ? id : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt.get(), 0)));
  identity.writes = sqlite3_column_int64(stmt.get(), 1);
  // A second step must report the end of the rows, since two identities would leave it unclear
  // which one to compare.
  rc = sqlite3_step(stmt.get());
  if (rc == SQLITE_ROW) throw store_error(path, "is corrupt: it has more than one identity");
  if (rc != SQLITE_DONE) throw read_error(path, db);
  return identity;
}

StoreImage::StoreImage(const fs::path& path, std::string bytes) : bytes_(std::move(bytes)) {
  // SQLite keeps an image in memory only in the rollback journal modes: the copy says so.
  if (bytes_.size() > 19) bytes_[18] = bytes_[19] = 1;
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr);
  db_.reset(raw);
  if (rc != SQLITE_OK) throw store_error(path, "cannot be examined: out of memory");
  auto* data = reinterpret_cast<unsigned char*>(bytes_.data());
  const auto size = static_cast<sqlite3_int64>(bytes_.size());
  // SQLite works directly on the buffer without taking ownership, so bytes_ must stay unchanged
  // while db_ is open. It is declared before db_ and so destroyed after it. The size is given
  // twice, as database length and buffer capacity, leaving no room to grow.
  if (sqlite3_deserialize(db_.get(), "main", data, size, size, SQLITE_DESERIALIZE_READONLY) != SQLITE_OK) {
    throw store_error(path, std::string("cannot be examined: ") + sqlite3_errmsg(db_.get()));
  }
  sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
}

}  // namespace fl
