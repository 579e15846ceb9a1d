#pragma once
// The layout of a settings store file. A file is ours when its header carries
// kStoreApplicationId; kStoreSchemaVersion (the user version) changes with the
// table below.

#include <cstdint>

namespace fl::store_schema {

inline constexpr std::uint32_t kApplicationId = 0x464C5354;  // "FLST"
inline constexpr std::int32_t kSchemaVersion = 1;

inline constexpr const char* kTableName = "settings";
// STRICT keeps each value's type as written; the CHECK holds integers to 32 bits.
inline constexpr const char* kCreateTable =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL CHECK ("
    "typeof(value) = 'text' OR (typeof(value) = 'integer' AND value BETWEEN -2147483648 AND "
    "2147483647))) STRICT, WITHOUT ROWID";

inline constexpr const char* kSelectAll = "SELECT key, value FROM settings";
inline constexpr const char* kUpsert =
    "INSERT INTO settings (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";

}  // namespace fl::store_schema
