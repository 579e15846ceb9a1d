#pragma once
// The layout of a settings store file. A file is ours when its header carries
// kApplicationId; kSchemaVersion (the user version) changes with the tables below.

#include <cstdint>
#include <string>

namespace fl::store_schema {

inline constexpr std::uint32_t kApplicationId = 0x464C5354;  // "FLST"
inline constexpr std::int32_t kSchemaVersion = 2;
// Version 1 had the settings table alone; it gains its identity at its first open.
inline constexpr std::int32_t kFirstVersion = 1;

inline constexpr const char* kTableName = "settings";
// STRICT keeps each value's type as written; the CHECK holds integers to 32 bits.
inline constexpr const char* kCreateTable =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL CHECK ("
    "typeof(value) = 'text' OR (typeof(value) = 'integer' AND value BETWEEN -2147483648 AND "
    "2147483647))) STRICT, WITHOUT ROWID";

// The store's identity: a random id made with the store, and a count of its writes. The
// triggers make every write rewrite this row, so every commit in a journal carries the id of
// the store it was written for and where it follows on.
inline constexpr const char* kIdentityTable = "store";
inline constexpr const char* kCreateIdentity =
    "CREATE TABLE store (id BLOB NOT NULL CHECK (length(id) = 16), writes INTEGER NOT NULL) STRICT";
inline constexpr const char* kCountInserts =
    "CREATE TRIGGER count_inserts AFTER INSERT ON settings BEGIN UPDATE store SET writes = writes + 1; END";
inline constexpr const char* kCountUpdates =
    "CREATE TRIGGER count_updates AFTER UPDATE ON settings BEGIN UPDATE store SET writes = writes + 1; END";
inline constexpr const char* kInsertIdentity = "INSERT INTO store (id, writes) VALUES (randomblob(16), 0)";
// What gives a store its identity: run in the transaction that makes the store, or that
// brings a store of version 1 to this version.
inline std::string identity_script() {
  return std::string(kCreateIdentity) + "; " + kInsertIdentity + "; " + kCountInserts + "; " + kCountUpdates +
         "; PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";";
}
inline constexpr const char* kSelectIdentity = "SELECT id, writes FROM store";

inline constexpr const char* kSelectAll = "SELECT key, value FROM settings";
inline constexpr const char* kUpsert =
    "INSERT INTO settings (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";

}  // namespace fl::store_schema
