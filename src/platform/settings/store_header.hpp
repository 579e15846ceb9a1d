#pragma once
// Checks the raw bytes of a would-be settings store before SQLite opens it, so
// that a file that is not ours is refused without SQLite ever touching it.

#include <filesystem>
#include <optional>
#include <string>

namespace fl {

// What is wrong with the file's header and size, or nullopt when it looks like
// one of our stores. Only reads the file.
std::optional<std::string> store_header_problem(const std::filesystem::path& path);

}  // namespace fl
