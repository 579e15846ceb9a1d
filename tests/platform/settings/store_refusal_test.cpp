// A file that is not a sound store of ours is refused, named in the error, and
// left exactly as it was: no byte changed, no file added beside it.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/settings/sqlite_settings.hpp"
#include "platform/settings/store_files.hpp"
#include "platform/settings/store_schema.hpp"

namespace fl {
namespace {

using test::make_database;
using test::TempDir;

// The bytes of a real, closed store holding `keys` settings.
std::string real_store(int keys) {
  // A folder of its own, so that building the sample leaves nothing in the folder whose contents
  // the test compares.
  TempDir scratch;
  {
    // The store has to be closed before its file is read, because until then SQLite may hold
    // recent writes in the separate WAL file.
    auto store = SqliteSettings::open(scratch / "real.db");
    // The 200-character values make the size grow with the count: 200 keys hold at least 40000
    // bytes, more than the eight 4096-byte pages CorruptPage asks for.
    for (int i = 0; i < keys; ++i) store->set_text("key" + std::to_string(i), std::string(200, 'v'));
  }
  return test::read_file(scratch / "real.db");
}

// Takes its own copy, and at() throws on a position past the end instead of writing there.
std::string with_byte(std::string bytes, std::size_t at, char value) {
  bytes.at(at) = value;
  return bytes;
}

struct Damage {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
  const char* what;  // part of the expected message
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Damage& c, std::ostream* out) { *out << c.name; }

// Carries our application id and WAL mode, so a case built on it must be refused for its schema or
// version, not for being foreign.
const std::string kOurs = "PRAGMA application_id = " + std::to_string(store_schema::kApplicationId) +
                          "; PRAGMA journal_mode = WAL; ";

const Damage kDamages[] = {
    {"Garbage",
     [](const auto& p) {
       // A fixed pattern that starts 13, 151, so each run writes the same bytes and they never
       // match the text a SQLite file begins with.
       std::string bytes(8192, '\0');
       for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
       test::write_file(p, bytes);
     },
     "not a SQLite database"},
    {"Zeros", [](const auto& p) { test::write_file(p, std::string(8192, '\0')); }, "not a SQLite database"},
    {"Empty", [](const auto& p) { test::write_file(p, ""); }, "is empty"},
    {"CutInsideTheHeader", [](const auto& p) { test::write_file(p, real_store(3).substr(0, 60)); }, "too short"},
    {"CutToItsFirstPage", [](const auto& p) { test::write_file(p, real_store(3).substr(0, 4096)); }, "truncated"},
    {"CutMidPage", [](const auto& p) { test::write_file(p, real_store(3).substr(0, 6000)); }, "truncated"},
    {"BadPageSize", [](const auto& p) { test::write_file(p, with_byte(real_store(3), 16, '\x03')); }, "damaged header"},
    {"AnotherApplication",
     [](const auto& p) { make_database(p, "PRAGMA journal_mode = WAL; CREATE TABLE scores (name TEXT, points INTEGER);"); },
     "another application"},
    {"OurIdAnotherSchema",
     [](const auto& p) { make_database(p, (kOurs + "PRAGMA user_version = 1; CREATE TABLE scores (x);").c_str()); },
     "unexpected schema"},
    {"OurIdAnotherSchemaWithAWalLeft",
     [](const auto& p) {
       make_database(p, (kOurs + "PRAGMA user_version = 1; CREATE TABLE scores (x); INSERT INTO scores VALUES (1);").c_str(),
                     true);
       // Without a filled WAL file this case would only repeat the one before it.
       ASSERT_GT(std::filesystem::file_size(p.string() + "-wal"), 0U);
     },
     "unexpected schema"},
    {"NewerSchemaVersion",
     [](const auto& p) { make_database(p, (kOurs + "PRAGMA user_version = 3; CREATE TABLE settings (x);").c_str()); },
     "schema version 3"},
    {"RollbackJournalMode",
     [](const auto& p) {
       // Starts from a sound store and changes just the journal mode, so nothing else can explain
       // the refusal.
       test::write_file(p, real_store(3));
       make_database(p, "PRAGMA journal_mode = DELETE;");
     },
     "not in WAL"},
    {"CorruptPage",
     [](const auto& p) {
       std::string bytes = real_store(200);
       ASSERT_GT(bytes.size(), 8U * 4096U);
       // Overwrites bytes 16384 to 20479, the fifth page. The header and file size stay right, so
       // only a check of the contents can notice.
       for (std::size_t i = 4 * 4096; i < 5 * 4096; ++i) bytes[i] = '\x5a';
       test::write_file(p, bytes);
     },
     "corrupt"},
    {"Directory", [](const auto& p) { std::filesystem::create_directory(p); }, "is a directory"},
};

class DamagedStore : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedStore, IsRefusedNamedAndLeftAsItWas) {
  TempDir dir;
  const auto path = dir / "save.db";
  GetParam().make(path);
  // Taken after the damage is made, so a leftover WAL file counts among the things that must stay
  // untouched.
  const auto before = test::snapshot(dir.path());
  try {
    SqliteSettings::open(path);
    // Reached only when open returns. An exception of another type is not caught here and fails
    // the test as well.
    FAIL() << "opened";
  } catch (const SettingsError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find(path.string()), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().what), std::string::npos) << message;
  }
  // Compares the whole folder, so a side file created during the failed open shows up as a
  // difference.
  EXPECT_EQ(test::snapshot(dir.path()), before);
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique,
// which limits what Damage::name may hold.
INSTANTIATE_TEST_SUITE_P(Files, DamagedStore, ::testing::ValuesIn(kDamages),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(SqliteStoreOpen, AFolderThatCannotBeMadeIsNamed) {
  TempDir dir;
  // A plain file stands where the parent folder should be, so creating the folder fails whatever
  // the user's permissions are.
  test::write_file(dir / "plain file", "not a folder");
  const auto path = dir.path() / "plain file" / "save.db";
  try {
    SqliteSettings::open(path);
    FAIL() << "opened";
  } catch (const SettingsError& error) {
    EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
  }
  EXPECT_EQ(test::read_file(dir / "plain file"), "not a folder");
}

}  // namespace
}  // namespace fl
