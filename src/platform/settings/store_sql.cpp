/*
 * Runs SQL on a store's connection and turns SQLite's result codes into exceptions that name the
 * file. Statements that are read from go through prepare, whose failures read_error words by their
 * cause, while exec reports what the caller was doing.
 */
#include "platform/settings/store_sql.hpp"

#include <sqlite3.h>

#include "platform/settings/settings_error.hpp"

namespace fl {

namespace fs = std::filesystem;

std::string column_text(sqlite3_stmt* stmt, int column) {
  const auto* text = sqlite3_column_text(stmt, column);
  // Asked for after the text: fetching the text may convert the value, and this is the length of
  // the converted bytes. Using it keeps embedded NULs.
  const int size = sqlite3_column_bytes(stmt, column);
  if (text == nullptr) return {};
  return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
}

// What a failed read says about the file.
SettingsError read_error(const fs::path& path, sqlite3* db) {
  // The low byte is the primary code: 267 (SQLITE_CORRUPT_VTAB) becomes 11, SQLITE_CORRUPT.
  const int code = sqlite3_errcode(db) & 0xff;
  const char* what = code == SQLITE_CORRUPT ? "is corrupt: "
                     : code == SQLITE_NOTADB ? "is not a settings store: "
                                             : "cannot be read: ";
  return store_error(path, what + std::string(sqlite3_errmsg(db)));
}

SqliteStmt prepare(const fs::path& path, sqlite3* db, const char* sql, unsigned flags) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v3(db, sql, -1, flags, &raw, nullptr) != SQLITE_OK) {
    throw read_error(path, db);
  }
  return SqliteStmt(raw);
}

// `sql` may hold several statements; the first failure stops the rest, and undoing the earlier
// ones takes a transaction around them.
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
  // No row gives an empty string, just as a NULL does.
  if (rc == SQLITE_DONE) return {};
  throw read_error(path, db);
}

}  // namespace fl
