#pragma once
// Stored settings kept in one SQLite file. Every write is its own durable
// transaction (WAL, synchronous FULL); reads come from an in-memory copy
// loaded at open, so they never touch SQL and never allocate.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "platform/settings/setting_cache.hpp"
#include "platform/settings/settings.hpp"
#include "platform/settings/settings_error.hpp"
#include "platform/settings/sqlite_handle.hpp"

namespace fl {

class Log;

class SqliteSettings final : public Settings {
 public:
  // Opens the store in one file, creating it when the file is absent (a first
  // run). A file that is not a store of ours, or is damaged, is refused and
  // left as it was. Throws SettingsError. `log` (may be null, must outlive the
  // store) gets one line for each write that fails.
  static std::unique_ptr<SqliteSettings> open(const std::filesystem::path& path, Log* log = nullptr);
  ~SqliteSettings() override;
  SqliteSettings(const SqliteSettings&) = delete;
  SqliteSettings& operator=(const SqliteSettings&) = delete;

  std::int32_t get_int(std::string_view key) const override { return int_or_zero(cache_, key); }
  void set_int(std::string_view key, std::int32_t value) override;
  void set_text(std::string_view key, std::string_view value) override;
  std::optional<SettingValue> find(std::string_view key) const override;

  // Keys whose latest value is held in memory only because its write failed.
  // They are written again with the next write, by retry_unsaved and by flush,
  // each value on its own, so that what fits on the disk is kept.
  std::size_t unsaved_count() const noexcept { return unsaved_.size(); }
  // Tries the unsaved values again when a second has passed since the last
  // retry. `real_seconds` is any clock of real time that never goes back.
  void retry_unsaved(double real_seconds);
  // Tries the unsaved values now; true when none is left.
  bool flush();
  // Why the last write failed, for messages.
  const std::string& last_error() const noexcept { return last_error_; }
  const std::filesystem::path& path() const noexcept { return path_; }

 private:
  SqliteSettings(std::filesystem::path path, Log* log, SqliteDb db, SqliteStmt upsert, SettingMap cache);
  void persist(std::string_view key);
  bool write_one(std::string_view key, const SettingValue& value);
  // Writes each unsaved value in its own transaction; true when all were taken.
  bool write_unsaved();
  void report(std::string_view key, const std::string& error);

  std::filesystem::path path_;
  Log* log_;
  SqliteDb db_;
  SqliteStmt upsert_;
  SettingMap cache_;
  std::set<std::string, std::less<>> unsaved_;
  std::string last_error_;
  double last_retry_ = 0.0;
  bool retried_ = false;
};

}  // namespace fl
