#pragma once
// A first run: makes a new, empty settings store at `path`.

#include <filesystem>

namespace fl {

// Builds the store under a temporary name in the same folder and only then
// links it in place, so a crash part-way never leaves a half-made file under
// the store's name. An existing file at `path` is never replaced. Creates the
// folder when it is missing. Throws SettingsError.
void create_store_file(const std::filesystem::path& path);

// Removes what creations killed part-way left beside the store at `path`: the
// temporary files named after it (`save.db.new-XXXXXX`, with their -journal,
// -wal and -shm) that no running creation holds. Nothing else is touched.
void remove_stale_temporaries(const std::filesystem::path& path);

}  // namespace fl
