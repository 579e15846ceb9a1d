#pragma once
// Opening a settings store file: refuse anything that is not a sound store of
// ours before a single byte of it could be written, then load it.

#include <filesystem>

#include "platform/settings/setting_cache.hpp"
#include "platform/settings/sqlite_handle.hpp"

namespace fl {

struct OpenedStore {
  SqliteDb db;         // WAL, synchronous FULL
  SqliteStmt upsert;   // store_schema::kUpsert, prepared once
  SettingMap cache;    // every stored key and value
};

// Creates the store when the file is absent. Throws SettingsError.
OpenedStore open_store(const std::filesystem::path& path);

}  // namespace fl
