#pragma once
// A first run: makes a new, empty settings store at `path`.

#include <filesystem>

namespace fl {

// Builds the store under a temporary name in the same folder and only then
// links it in place, so a crash part-way never leaves a half-made file under
// the store's name. An existing file at `path` is never replaced. Creates the
// folder when it is missing. Throws SettingsError.
void create_store_file(const std::filesystem::path& path);

}  // namespace fl
