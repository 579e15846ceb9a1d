#pragma once
// The files of a store as plain files: read whole, and checked for writing,
// before SQLite opens any of them.

#include <filesystem>
#include <optional>
#include <string>

namespace fl {

// The whole of `file`, or nullopt when there is none; what is there but is not a regular file
// or cannot be read is refused with a SettingsError naming `store`.
std::optional<std::string> read_whole(const std::filesystem::path& store, const std::filesystem::path& file);
// Whether anything, even a dangling link, is at `file`.
bool exists_at_all(const std::filesystem::path& file);
// Refuses, saying it "cannot be written", a store whose file, journal, index or folder the
// program may not write.
void refuse_unwritable(const std::filesystem::path& path, const std::filesystem::path& wal,
                       const std::filesystem::path& shm);

}  // namespace fl
