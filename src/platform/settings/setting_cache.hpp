#pragma once
// The key-value map shared by the stores: looked up by string_view without
// building a std::string, so a read never allocates.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/settings/settings.hpp"
#include "platform/text/string_hash.hpp"

namespace fl {

using SettingMap = std::unordered_map<std::string, SettingValue, StringHash, std::equal_to<>>;

inline std::int32_t int_or_zero(const SettingMap& map, std::string_view key) {
  auto it = map.find(key);
  if (it == map.end()) return 0;
  const auto* v = std::get_if<std::int32_t>(&it->second);
  return v != nullptr ? *v : 0;
}

inline void put(SettingMap& map, std::string_view key, SettingValue value) {
  auto it = map.find(key);
  if (it == map.end()) {
    map.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
}

}  // namespace fl
