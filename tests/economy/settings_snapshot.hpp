#pragma once
// What the settings hold under each key of the game's table, to see which keys an
// operation wrote.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shared/stored_keys.hpp"
#include "platform/settings/settings.hpp"

namespace fl::test {

using SettingsSnapshot = std::map<std::string, std::optional<SettingValue>>;

inline SettingsSnapshot snapshot(const Settings& settings) {
  SettingsSnapshot all;
  for (const StoredKey& k : kStoredKeys) all.emplace(std::string(k.key()), settings.find(k.key()));
  return all;
}

inline std::vector<std::string> changed_keys(const Settings& settings, const SettingsSnapshot& before) {
  std::vector<std::string> changed;
  for (const auto& [key, value] : snapshot(settings)) {
    if (before.at(key) != value) changed.push_back(key);
  }
  return changed;
}

}  // namespace fl::test
