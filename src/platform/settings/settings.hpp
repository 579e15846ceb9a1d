#pragma once
// Stored settings: integer and text values under text keys, kept between runs.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace fl {

using SettingValue = std::variant<std::int32_t, std::string>;

class Settings {
 public:
  virtual ~Settings() = default;

  // 0 when the key is absent or holds text.
  virtual std::int32_t get_int(std::string_view key) const = 0;
  virtual void set_int(std::string_view key, std::int32_t value) = 0;
  virtual void set_text(std::string_view key, std::string_view value) = 0;
  // What is stored under the key, for the console and tests; nullopt when absent.
  virtual std::optional<SettingValue> find(std::string_view key) const = 0;
};

}  // namespace fl
