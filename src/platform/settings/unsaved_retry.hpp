#pragma once
// Tries a store's unsaved values again about once a second of real time, from the frame loop:
// the store has no thread of its own, and a disk that frees space mid-run should get them.

#include "platform/engine/package.hpp"

namespace fl {

class SqliteSettings;

class UnsavedRetry final : public Package {
 public:
  // `store` must outlive the package.
  explicit UnsavedRetry(SqliteSettings& store) : store_(store) {}
  void update(Engine& engine) override;

 private:
  SqliteSettings& store_;
};

}  // namespace fl
