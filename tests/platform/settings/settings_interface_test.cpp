// Both stores answer the settings interface the same way.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>

#include "platform/settings/memory_settings.hpp"
#include "platform/settings/sqlite_settings.hpp"
#include "platform/settings/store_files.hpp"

namespace fl {
namespace {

// One store implementation to run the shared tests against: make builds a new store, in the given
// folder if it needs files.
struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<Settings>(const test::TempDir&)> make;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const StoreKind& c, std::ostream* out) { *out << c.name; }

// Each TEST_P below runs once for each StoreKind, with a folder and a store of its own.
class SettingsInterface : public ::testing::TestWithParam<StoreKind> {
 protected:
  test::TempDir dir_;
  // Declared after dir_, because members are built in order and destroyed in reverse: the folder
  // exists when make uses it and outlives the store.
  std::unique_ptr<Settings> store_ = GetParam().make(dir_);
};

TEST_P(SettingsInterface, AbsentKeysReadAsZeroAndNothing) {
  EXPECT_EQ(store_->get_int("SavedCash"), 0);
  // Only find tells an absent key from a stored 0, which get_int reports alike.
  EXPECT_EQ(store_->find("SavedCash"), std::nullopt);
}

TEST_P(SettingsInterface, IntegersKeepTheirFullRange) {
  for (std::int32_t value : {0, 1, -1, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
    store_->set_int("CH1Lv1", value);
    EXPECT_EQ(store_->get_int("CH1Lv1"), value);
    EXPECT_EQ(store_->find("CH1Lv1"), SettingValue(value));
  }
}

TEST_P(SettingsInterface, AKeyHoldingTextReadsAsZeroUntilAnIntegerReplacesIt) {
  store_->set_int("LastButtonOpen", 7);
  // The text looks like a number on purpose: get_int must give 0 and not parse it to 42.
  store_->set_text("LastButtonOpen", "42");
  EXPECT_EQ(store_->get_int("LastButtonOpen"), 0);
  EXPECT_EQ(store_->find("LastButtonOpen"), SettingValue(std::string("42")));
  store_->set_int("LastButtonOpen", 9);
  EXPECT_EQ(store_->get_int("LastButtonOpen"), 9);
}

TEST_P(SettingsInterface, KeysAreExactBytes) {
  store_->set_int("CH1Lv1", 1);
  store_->set_int("CH1Lv1AD", 2);
  store_->set_text("", "empty key");
  // The quote and the semicolons would break a statement built by pasting the key into SQL, so the
  // key has to travel as data.
  store_->set_text("it's; DROP TABLE settings; --", "");
  EXPECT_EQ(store_->get_int("CH1Lv1"), 1);
  EXPECT_EQ(store_->get_int("CH1Lv1AD"), 2);
  // Differs from a stored key only in case, so it must count as absent.
  EXPECT_EQ(store_->get_int("ch1lv1"), 0);
  EXPECT_EQ(store_->find(""), SettingValue(std::string("empty key")));
  EXPECT_EQ(store_->find("it's; DROP TABLE settings; --"), SettingValue(std::string()));
}

INSTANTIATE_TEST_SUITE_P(
    Stores, SettingsInterface,
    ::testing::Values(
        StoreKind{"Memory", [](const test::TempDir&) { return std::unique_ptr<Settings>(new MemorySettings); }},
        StoreKind{"Sqlite", [](const test::TempDir& dir) {
                    // Converted to the base pointer so that both factories return the same type.
                    return std::unique_ptr<Settings>(SqliteSettings::open(dir / "save.db"));
                  }}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// What the SQLite store read back after a reopen matches what it held.
TEST(SqliteStoreReopen, TypesAndTextSurviveAReopen) {
  test::TempDir dir;
  // The length is given because the text holds a NUL, where a plain C string would end after one
  // byte. The 9 bytes are a, NUL, b, a space, two bytes of UTF-8, a space and two quotes.
  const std::string awkward("a\0b \xC3\xA9 '\"", 9);
  {
    auto store = SqliteSettings::open(dir / "save.db");
    store->set_text("LastButtonOpen", awkward);
    store->set_int("SavedCash", -3);
    // Changes the type of a key already written, so the reopened store must find the text and
    // nothing of the -3.
    store->set_text("SavedCash", "was a number");
    store->set_int("level", 12);
  }
  // The first store was closed at the end of the block above, so these values come from the file.
  auto store = SqliteSettings::open(dir / "save.db");
  EXPECT_EQ(store->find("LastButtonOpen"), SettingValue(awkward));
  EXPECT_EQ(store->find("SavedCash"), SettingValue(std::string("was a number")));
  EXPECT_EQ(store->get_int("SavedCash"), 0);
  EXPECT_EQ(store->get_int("level"), 12);
}

}  // namespace
}  // namespace fl
