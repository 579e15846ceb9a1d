/*
 * Releases SQLite connections and statements; sqlite3_close leaves a connection open while a
 * statement on it is unfinalized, so statements must go first.
 */
#include "platform/settings/sqlite_handle.hpp"

#include <sqlite3.h>

namespace fl {

void SqliteCloser::operator()(sqlite3* db) const noexcept { sqlite3_close(db); }
void SqliteFinalizer::operator()(sqlite3_stmt* stmt) const noexcept { sqlite3_finalize(stmt); }

}  // namespace fl
