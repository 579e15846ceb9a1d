#pragma once
// Scratch folders and file helpers for the settings store tests.

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/temp_dir.hpp"

namespace fl::test {

inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void write_file(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Every entry below `folder` with its bytes ("<dir>" for folders): equal
// snapshots mean nothing was written, made or removed. A -shm file counts by
// presence only: it is SQLite's index of the WAL, which the first connection
// to open a database always rebuilds, and it holds no data.
inline std::map<std::string, std::string> snapshot(const std::filesystem::path& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = std::filesystem::relative(entry.path(), folder).string();
    if (entry.is_directory()) {
      entries[name] = "<dir>";
    } else if (name.ends_with("-shm")) {
      entries[name] = "<wal index>";
    } else {
      entries[name] = read_file(entry.path());
    }
  }
  return entries;
}

// Makes a SQLite database of someone else's with plain SQL. With `keep_wal`
// its last changes stay in the -wal file, as after a crash.
inline void make_database(const std::filesystem::path& path, const char* script, bool keep_wal = false) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  const bool ok = rc == SQLITE_OK && sqlite3_exec(db, script, nullptr, nullptr, nullptr) == SQLITE_OK;
  const std::string error = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
  if (keep_wal) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(db);
  if (!ok) throw std::runtime_error("make_database: " + error);
}

}  // namespace fl::test
