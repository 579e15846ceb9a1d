#include "platform/settings/store_replay_check.hpp"

#include "platform/settings/settings_error.hpp"
#include "platform/settings/store_journal.hpp"

namespace fl {

namespace fs = std::filesystem;

// What SQLite would make of the file and its journal, checked in memory: the contents, and
// that the journal is this store's and follows on from the file.
std::int32_t check_replay(const fs::path& path, const fs::path& wal_path, const std::string& file,
                          const std::optional<std::string>& wal, std::optional<StoreIdentity>& identity) {
  const std::uint32_t raw_page = (std::uint32_t{static_cast<unsigned char>(file[16])} << 8) |
                                 static_cast<unsigned char>(file[17]);
  const std::uint32_t page_size = raw_page == 1 ? 65536U : raw_page;
  std::optional<std::string> problem;
  const Journal journal = wal ? read_journal(*wal, page_size, problem) : Journal{};
  const std::string journal_name = "its journal \"" + wal_path.string() + "\" ";
  if (problem) throw store_error(path, journal_name + *problem + "; the files are left as they are");

  const StoreImage after(path, replayed(file, wal ? *wal : std::string(), journal, journal.commits.size()));
  std::int32_t version = 0;
  try {
    version = check_store_contents(path, after.db());
    identity = read_store_identity(path, after.db());
  } catch (const SettingsError& e) {
    if (journal.commits.empty()) throw;
    // What is wrong comes with the journal: say so, in the words of the check.
    const std::string prefix = store_error(path, "").what();
    std::string what = e.what();
    if (what.starts_with(prefix)) what.erase(0, prefix.size());
    throw store_error(path, journal_name + "cannot be replayed into it: with it, the store " + what +
                                "; the files are left as they are");
  }
  if (journal.commits.empty()) return version;

  // The file alone may be mid-checkpoint; only its identity row is read from it.
  std::optional<StoreIdentity> before;
  bool before_known = true;
  try {
    const StoreImage alone(path, file);
    before = read_store_identity(path, alone.db());
  } catch (const SettingsError&) {
    before_known = false;
  }
  if (!before_known || !identity) return version;
  const StoreImage first(path, replayed(file, *wal, journal, 1));
  const std::optional<StoreIdentity> first_write = read_store_identity(path, first.db());
  if (before && before->id != identity->id) {
    throw store_error(path, journal_name + "belongs to another settings store: replaying it would replace "
                                           "this store's values; the files are left as they are");
  }
  // A store of the first version gains its identity in the journal's first write.
  const std::int64_t base = before ? before->writes : -1;
  const std::int64_t first_writes = first_write ? first_write->writes : -2;
  if (base < first_writes - 1 || base > identity->writes) {
    throw store_error(path, journal_name + "does not follow on from this file (it belongs to a copy of the "
                                           "store from another time); the files are left as they are");
  }
  return version;
}

}  // namespace fl
