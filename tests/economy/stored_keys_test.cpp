/*
 * Checks how the settings keys are spelled, what the key table lists, and that each fighter
 * level's token count is tied to its own key. Tests take a snapshot of the table's keys, run an
 * operation and compare, so a write to a neighbour's key shows up by name, while a key outside the
 * table would go unseen. CH1 is a prefix of CH10, so using both exposes a key matched by its
 * beginning.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "economy/balance.hpp"
#include "economy/count.hpp"
#include "economy/fwd.hpp"
#include "economy/game_fixture.hpp"
#include "economy/settings_snapshot.hpp"
#include "shared/stored_keys.hpp"

namespace fl::test {
namespace {

TEST(StoredKeys, SpellingOfEachKind) {
  EXPECT_EQ((LevelKeys<Fighter::CH2, 1>::coin_marker), "CH2Lv1");
  EXPECT_EQ((LevelKeys<Fighter::CH2, 1>::token_marker), "CH2Lv1AD");
  EXPECT_EQ((LevelKeys<Fighter::CH2, 1>::token_count), "SavedCashCH2Lv1AD");
  EXPECT_EQ((LevelKeys<Fighter::Boss1, 3>::coin_marker), "Boss1Lv3");
  EXPECT_EQ((LevelKeys<Fighter::Boss1, 3>::token_count), "SavedCashBoss1Lv3AD");
  EXPECT_EQ((LevelKeys<Fighter::CH10, 2>::token_count), "SavedCashCH10Lv2AD");

  std::map<KeyKind, int> per_kind;
  for (const StoredKey& k : kStoredKeys) ++per_kind[k.kind];
  // Three levels for each of 13 fighters give 39 keys of a kind; one more fighter would raise each
  // count by 3.
  EXPECT_EQ(per_kind[KeyKind::token_count], 39);
  EXPECT_EQ(per_kind[KeyKind::coin_marker], 39);
  EXPECT_EQ(per_kind[KeyKind::token_marker], 39);
  for (const char* shared : {"SavedCash", "LastButtonOpen", "level", "show_Popup_Boss1"}) {
    ASSERT_NE(find_stored_key(shared), nullptr) << shared;
  }
  EXPECT_TRUE(find_stored_key("LastButtonOpen")->holds_text);
  EXPECT_EQ(find_stored_key("CH1Lv0"), nullptr);
  EXPECT_EQ(find_stored_key("ch1Lv1"), nullptr) << "no change of case";

  const StoredKey* k = find_stored_key("SavedCashCH12Lv3AD");
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->fighter, Fighter::CH12);
  EXPECT_EQ(k->level, 3);
}

TEST(StoredKeys, ATokenOfOneFighterLevelTouchesItsOwnKeyOnly) {
  GameFixture f;
  const auto before = snapshot(f.settings);
  // The count is a static of its type, so no counter object has to exist for it to be changed and
  // stored.
  change_balance(f.settings, Count_CH1_Level1::balance(), 1);
  EXPECT_EQ(changed_keys(f.settings, before), std::vector<std::string>{"SavedCashCH1Lv1AD"});
  EXPECT_EQ(Count_CH1_Level1::TotalCash, 1);
  EXPECT_EQ(Count_CH10_Level1::TotalCash, 0);
  EXPECT_EQ(Count_CH1_Level2::TotalCash, 0);
}

TEST(StoredKeys, EachCounterLoadsItsOwnKey) {
  GameFixture f;
  auto& ch1 = f.add<Count_CH1_Level2>(f.object("CH1"));
  auto& ch10 = f.add<Count_CH10_Level2>(f.object("CH10"));
  f.settings.set_int("SavedCashCH1Lv2AD", 2);
  f.settings.set_int("SavedCashCH10Lv2AD", 6);
  f.settings.set_int("SavedCashCH1Lv1AD", 4);
  f.enter();
  // Taken after the test's own set_int calls, so only writes made during the frame can show as
  // changes.
  const auto before = snapshot(f.settings);
  f.engine.run_frame();  // both load, then show (their labels are missing, which is logged)
  EXPECT_EQ(Count_CH1_Level2::TotalCash, 2);
  EXPECT_EQ(Count_CH10_Level2::TotalCash, 6);
  EXPECT_EQ(ch1.cashValue, 2);
  EXPECT_EQ(ch10.cashValue, 6);
  EXPECT_TRUE(changed_keys(f.settings, before).empty()) << "a counter never stores";
}

}  // namespace
}  // namespace fl::test
