#pragma once
// Owning handles for SQLite connections and statements, so every early return
// and every exception closes what was opened. Declared without <sqlite3.h> so
// that users of the store do not see SQLite.

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace fl {

struct SqliteCloser {
  void operator()(sqlite3* db) const noexcept;
};
struct SqliteFinalizer {
  void operator()(sqlite3_stmt* stmt) const noexcept;
};

using SqliteDb = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStmt = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

}  // namespace fl
