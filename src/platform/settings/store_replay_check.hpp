#pragma once
// What SQLite would make of a store file and its journal, found out in memory
// first: a store whose journal is damaged, is another store's or another
// copy's, or would leave something that is not a sound store, is refused
// before a byte of it is touched.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/settings/store_image.hpp"

namespace fl {

// `file` and `wal` are the bytes of the store and of its journal (nullopt: none). Gives the
// schema version and, in `identity`, the identity the open will find. Throws SettingsError.
std::int32_t check_replay(const std::filesystem::path& path, const std::filesystem::path& wal_path,
                          const std::string& file, const std::optional<std::string>& wal,
                          std::optional<StoreIdentity>& identity);

}  // namespace fl
