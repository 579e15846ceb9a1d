/*
 * Keeps each key's value in one map, where a set replaces the earlier value even when its kind
 * differs: after set_text, get_int on that key gives 0 while find returns the text.
 */
#pragma once
// Stored settings held in memory only: for unit tests.

#include "platform/settings/setting_cache.hpp"
#include "platform/settings/settings.hpp"

namespace fl {

class MemorySettings final : public Settings {
 public:
  std::int32_t get_int(std::string_view key) const override { return int_or_zero(map_, key); }
  void set_int(std::string_view key, std::int32_t value) override { put(map_, key, value); }
  void set_text(std::string_view key, std::string_view value) override {
    put(map_, key, std::string(value));
  }
  std::optional<SettingValue> find(std::string_view key) const override {
    auto it = map_.find(key);
    if (it == map_.end()) return std::nullopt;
    return it->second;
  }

 private:
  SettingMap map_;
};

}  // namespace fl
