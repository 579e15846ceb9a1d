/*
 * Updates the in-memory copy first and then the database, so a read gives the newest value even
 * when the write fails. A key whose write failed goes into unsaved_ and is tried again by the next
 * set, by retry_unsaved, by flush and at destruction. Each try takes the value from the cache, so
 * an older one that failed is not written over a newer one.
 */
#include "platform/settings/sqlite_settings.hpp"

#include <sqlite3.h>

#include <utility>

#include "platform/engine/log.hpp"
#include "platform/settings/store_open.hpp"

namespace fl {

std::unique_ptr<SqliteSettings> SqliteSettings::open(const std::filesystem::path& path, Log* log) {
  OpenedStore store = open_store(path);
  // The constructor is private, so make_unique cannot reach it.
  return std::unique_ptr<SqliteSettings>(new SqliteSettings(path, log, std::move(store.db),
                                                            std::move(store.upsert), std::move(store.cache)));
}

SqliteSettings::SqliteSettings(std::filesystem::path path, Log* log, SqliteDb db, SqliteStmt upsert,
                               SettingMap cache)
    : path_(std::move(path)), log_(log), db_(std::move(db)), upsert_(std::move(upsert)), cache_(std::move(cache)) {}

SqliteSettings::~SqliteSettings() {
  // A last try, so that a disk that has recovered keeps what the game was told it set.
  if (!unsaved_.empty() && !write_unsaved()) {
    if (log_ != nullptr) {
      log_->write("settings: " + std::to_string(unsaved_.size()) + " unsaved settings lost at close of \"" +
                  path_.string() + "\": " + last_error_);
    }
  }
  // The statement goes before the connection it was prepared on.
  upsert_.reset();
  db_.reset();
}

void SqliteSettings::set_int(std::string_view key, std::int32_t value) {
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    cache_.emplace(std::string(key), value);
  } else {
    it->second = value;
  }
  persist(key);
}

void SqliteSettings::set_text(std::string_view key, std::string_view value) {
  put(cache_, key, std::string(value));
  persist(key);
}

std::optional<SettingValue> SqliteSettings::find(std::string_view key) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return std::nullopt;
  return it->second;
}

// The caller must have put the value in cache_ already, as it is read back from there. With
// nothing unsaved a single write does; otherwise the key joins the waiting ones and all are tried,
// this one counting as stored only if it has left unsaved_.
void SqliteSettings::persist(std::string_view key) {
  if (unsaved_.empty()) {
    if (write_one(key, cache_.find(key)->second)) return;
    unsaved_.emplace(key);
  } else {
    if (unsaved_.find(key) == unsaved_.end()) unsaved_.emplace(key);
    write_unsaved();
    if (unsaved_.find(key) == unsaved_.end()) return;
  }
  report(key, last_error_);
}

bool SqliteSettings::write_one(std::string_view key, const SettingValue& value) {
  sqlite3_stmt* stmt = upsert_.get();
  // SQLITE_STATIC makes SQLite keep the pointers without copying, so key and value must stay put
  // until the bindings are cleared below.
  int rc = sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  if (rc == SQLITE_OK) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
      rc = sqlite3_bind_int(stmt, 2, *number);
    } else {
      const auto& text = std::get<std::string>(value);
      rc = sqlite3_bind_text64(stmt, 2, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
  }
  if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
  const bool ok = rc == SQLITE_DONE;
  // The message is copied at once, because later calls on the connection may replace it. The reset
  // then readies the statement for new bindings even after a failure.
  if (!ok) last_error_ = sqlite3_errmsg(db_.get());
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return ok;
}

bool SqliteSettings::write_unsaved() {
  for (auto it = unsaved_.begin(); it != unsaved_.end();) {
    if (write_one(*it, cache_.find(*it)->second)) {
      it = unsaved_.erase(it);
    } else {
      ++it;
    }
  }
  return unsaved_.empty();
}

void SqliteSettings::retry_unsaved(double real_seconds) {
  if (unsaved_.empty()) return;
  // After a try at 10.0, a call at 10.4 returns and one at 11.0 writes. retried_ lets the first
  // try through whatever the clock reads.
  if (retried_ && real_seconds - last_retry_ < 1.0) return;
  retried_ = true;
  last_retry_ = real_seconds;
  write_unsaved();
}

bool SqliteSettings::flush() { return unsaved_.empty() || write_unsaved(); }

void SqliteSettings::report(std::string_view key, const std::string& error) {
  if (log_ == nullptr) return;
  std::string line = "settings: could not store \"";
  line += key;
  line += "\" in \"";
  line += path_.string();
  line += "\": ";
  line += error;
  log_->write(line);
}

}  // namespace fl
