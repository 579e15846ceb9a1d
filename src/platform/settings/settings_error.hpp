#pragma once
// Why a settings store could not be opened; the message names the file.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fl {

class SettingsError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline SettingsError store_error(const std::filesystem::path& path, std::string_view what) {
  std::string message = "settings store \"";
  message += path.string();
  message += "\": ";
  message += what;
  return SettingsError(message);
}

}  // namespace fl
