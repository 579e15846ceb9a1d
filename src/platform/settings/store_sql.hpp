#pragma once
// Small steps of SQL on a store, each failure a SettingsError naming the file.

#include <filesystem>
#include <string>

#include "platform/settings/settings_error.hpp"
#include "platform/settings/sqlite_handle.hpp"

namespace fl {

std::string column_text(sqlite3_stmt* stmt, int column);
// What a failed read says about the file.
SettingsError read_error(const std::filesystem::path& path, sqlite3* db);
SqliteStmt prepare(const std::filesystem::path& path, sqlite3* db, const char* sql, unsigned flags = 0);
void exec(const std::filesystem::path& path, sqlite3* db, const char* sql, const char* doing);
// Runs `sql` and returns its single text result; reads only.
std::string single_text(const std::filesystem::path& path, sqlite3* db, const char* sql);

}  // namespace fl
