#pragma once
// A would-be store's bytes opened by SQLite in memory, read only: what the
// file (with its journal replayed) holds is checked before SQLite is let near
// the real files, so a refused store is never touched.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/settings/sqlite_handle.hpp"

namespace fl {

struct StoreIdentity {
  std::string id;            // 16 random bytes, made with the store
  std::int64_t writes = 0;   // writes the store has taken
  bool operator==(const StoreIdentity&) const = default;
};

// The schema, version and integrity of an open store; gives its schema
// version. Only reads. Throws SettingsError naming `path`.
std::int32_t check_store_contents(const std::filesystem::path& path, sqlite3* db);
// The store's identity; nullopt for a store of the first version, which has none.
std::optional<StoreIdentity> read_store_identity(const std::filesystem::path& path, sqlite3* db);

class StoreImage {
 public:
  // `bytes` is copied; `path` names the store in errors.
  StoreImage(const std::filesystem::path& path, std::string bytes);
  sqlite3* db() const { return db_.get(); }

 private:
  std::string bytes_;
  SqliteDb db_;
};

}  // namespace fl
