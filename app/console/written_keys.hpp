#pragma once
// Stored settings that remember which keys were written, for play to report: every call goes
// on to the real store unchanged.

#include <string>
#include <utility>
#include <vector>

#include "platform/settings/settings.hpp"

namespace fl::console {

class WrittenKeys final : public Settings {
 public:
  explicit WrittenKeys(Settings& store) : store_(store) {}

  std::int32_t get_int(std::string_view key) const override { return store_.get_int(key); }
  void set_int(std::string_view key, std::int32_t value) override {
    store_.set_int(key, value);
    written_.emplace_back(key);
  }
  void set_text(std::string_view key, std::string_view value) override {
    store_.set_text(key, value);
    written_.emplace_back(key);
  }
  std::optional<SettingValue> find(std::string_view key) const override { return store_.find(key); }

  // The keys written since the last call, in order, repeats included.
  std::vector<std::string> take() { return std::exchange(written_, {}); }

 private:
  Settings& store_;
  std::vector<std::string> written_;
};

}  // namespace fl::console
