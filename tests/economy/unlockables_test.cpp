/*
 * Drives purchases of fighter CH2 through a shop and its level panel, and checks balances,
 * settings, shown objects and sounds. A frame copies the static coin and token totals into the
 * shop; a purchase tests that copy, takes the price from both copy and total, stores the total and
 * a marker, refreshes the panel and finally plays a sound. Tests must therefore set the totals
 * before the frame that precedes a purchase: a change made after it alters the total but not the
 * decision. The last test checks the registered names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <cstdint>
#include <string>
#include <vector>

#include "economy/balance.hpp"
#include "economy/fwd.hpp"
#include "economy/game_fixture.hpp"
#include "economy/panel_rig.hpp"
#include "economy/settings_snapshot.hpp"
#include "economy/unlockables.hpp"
#include "platform/audio/sound_source.hpp"
#include "platform/ui/button.hpp"

namespace fl::test {
namespace {

// Fighter CH2's purchase component, on its own objects, beside the fighter's panel.
// The scene shows the three level objects, Start_Level0 and Buy_Level1.
struct ShopRig {
  PanelRig<Fighter::CH2> panel;
  Unlockables_CH2* shop = nullptr;
  std::array<Object*, 3> levels{};
  std::array<Object*, 4> states{};
  std::array<Object*, 4> offers{};  // Buy_Level1..3, Max_Level

  explicit ShopRig(GameFixture& f, bool with_sound_source = true) : panel(f) {
    Object& root = f.object("Shop");
    shop = &f.add<Unlockables_CH2>(root);
    // Without this component a purchase ends in a missing audioSource, which one test asks for by
    // passing false.
    if (with_sound_source) f.add<SoundSource>(root);
    for (std::size_t i = 0; i < 3; ++i) {
      levels[i] = &f.object("Level" + std::to_string(i + 1), &root, true);
      f.add<Button>(*levels[i]);
    }
    for (std::size_t i = 0; i < 4; ++i) states[i] = &f.object("Start_Level" + std::to_string(i), &root, i == 0);
    for (std::size_t i = 0; i < 3; ++i) offers[i] = &f.object("Buy_Level" + std::to_string(i + 1), &root, i == 0);
    offers[3] = &f.object("Max_Level", &root, false);

    Unlockables_CH2& u = *shop;
    u.Level1 = levels[0]->ref();
    u.Level2 = levels[1]->ref();
    u.Level3 = levels[2]->ref();
    u.Start_Level0 = states[0]->ref();
    u.Start_Level1 = states[1]->ref();
    u.Start_Level2 = states[2]->ref();
    u.Start_Level3 = states[3]->ref();
    u.Buy_Level1 = offers[0]->ref();
    u.Buy_Level2 = offers[1]->ref();
    u.Buy_Level3 = offers[2]->ref();
    u.Max_Level = offers[3]->ref();
    u.UnlockSound.bind(clip_named("unlock"));
    u.LockSound.bind(clip_named("lock"));
  }

  // "levels 123 | states 0 | offers 1": the shop's own objects shown.
  std::string picture() const {
    auto list = [](const auto& objects, char first) {
      std::string s;
      for (std::size_t i = 0; i < objects.size(); ++i) {
        // Index 3 becomes M just for the offers, the list of four that starts at '1'; in the
        // states it stays '3', and the levels stop at index 2.
        if (objects[i]->active_self()) s += i == 3 && first == '1' ? 'M' : static_cast<char>(first + static_cast<int>(i));
      }
      return s;
    };
    return "levels " + list(levels, '1') + " | states " + list(states, '0') + " | offers " + list(offers, '1');
  }

  bool pressable(std::size_t level) const { return levels[level - 1]->component<Button>()->pressable; }
};

std::vector<std::string> sounds(GameFixture& f) {
  std::vector<std::string> s;
  for (const ClipPlay& p : f.engine.audio().plays()) s.push_back(p.clip);
  return s;
}

struct PurchaseCase {
  const char* operation;
  Level level;
  bool tokens;             // pays with the level's ad tokens, not coins
  std::int32_t balance;    // coins or tokens, copied on the frame before the purchase
  std::int32_t price;      // 0: the purchase fails
  const char* marker_key;  // written on success
  std::string shop_after;
  std::string panel_after;
};

void PrintTo(const PurchaseCase& c, std::ostream* os) { *os << c.operation << " from " << c.balance; }

class Purchase : public ::testing::TestWithParam<PurchaseCase> {};

// Each case gets a fresh game: total set, one frame to copy it, then one purchase by its
// registered name. Price 0 selects the refusal checks and returns early; otherwise total, stored
// value and copy must each have dropped by the price.
TEST_P(Purchase, SucceedsExactlyWhenTheCopyReachesThePrice) {
  const PurchaseCase& c = GetParam();
  GameFixture f;
  ShopRig rig(f);
  const std::string balance_key = c.tokens ? "SavedCashCH2Lv" + std::to_string(c.level) + "AD" : "SavedCash";
  // A reference to the static, so the later checks read the total as the purchase left it.
  std::int32_t& balance = !c.tokens     ? GobalCash::TotalCash
                          : c.level == 1 ? Count_CH2_Level1::TotalCash
                          : c.level == 2 ? Count_CH2_Level2::TotalCash
                                         : Count_CH2_Level3::TotalCash;
  // This scene has no wallet or counter whose load would replace the value; it must be in place
  // before the frame copies it.
  balance = c.balance;
  f.enter();
  f.frame();
  rig.panel.hp->set_text("stale");  // set again only if the panel refreshes
  const auto before = snapshot(f.settings);

  ASSERT_TRUE(f.call(*rig.shop, c.operation));
  // A refused purchase hides its own level object: 4999 coins for Unlock_Level1_5 leave levels 23.
  // Buying level 2 shows Start_Level2 and Buy_Level3, while Start_Level0 and Buy_Level1 stay as
  // the scene had them, giving states 02 and offers 13.
  EXPECT_EQ(rig.picture(), c.shop_after);
  EXPECT_EQ(rig.panel.picture(), c.panel_after);
  if (c.price == 0) {
    EXPECT_EQ(balance, c.balance);
    EXPECT_TRUE(changed_keys(f.settings, before).empty()) << "a failed purchase stores nothing";
    EXPECT_EQ(sounds(f), std::vector<std::string>{"lock"});
    return;
  }
  EXPECT_EQ(balance, c.balance - c.price);
  EXPECT_EQ(f.settings.get_int(balance_key), c.balance - c.price);
  EXPECT_EQ(f.settings.get_int(c.marker_key), c.price) << "the price paid, or the threshold";
  std::vector<std::string> written{balance_key, c.marker_key};
  // changed_keys walks a std::map and so reports keys in sorted order; CH2Lv1 comes before
  // SavedCash, the reverse of the list built here.
  std::sort(written.begin(), written.end());
  EXPECT_EQ(changed_keys(f.settings, before), written) << "the balance and the marker, nothing else";
  EXPECT_EQ(sounds(f), std::vector<std::string>{"unlock"});
  const std::int32_t copy = c.tokens ? (c.level == 1 ? rig.shop->cashValueLv1
                                        : c.level == 2 ? rig.shop->cashValueLv2
                                                       : rig.shop->cashValueLv3)
                                     : rig.shop->cashValue;
  EXPECT_EQ(copy, c.balance - c.price) << "the copy is reduced too";
}

// What the refresh before the first frame leaves when no marker is set: Start_Level0, no bars,
// Buy_Level1 and level 0. The HP text stays stale because a refused purchase does not refresh the
// panel.
const std::string kPanelUnrefreshed = "states 0 | bars  | offers 1 | stale 0";

// Bought and refused cases sit on either side of a price: 5000 and 4999 coins, 8 and 7 tokens.
// Others leave change: 7500 coins less 7000 leave 500, and 20 tokens less the threshold of 13
// leave 7. The panel shows offers 12 after level 1 is bought with coins, since its first refresh
// showed Buy_Level1 and the later one does not hide it.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, Purchase,
    ::testing::Values(
        PurchaseCase{"Unlock_Level1_5", 1, false, 5000, 5000, "CH2Lv1", "levels 123 | states 1 | offers 2",
                     "states 1 | bars 1 | offers 12 | 1250 1"},
        PurchaseCase{"Unlock_Level1_5", 1, false, 4999, 0, "", "levels 23 | states 0 | offers 1", kPanelUnrefreshed},
        PurchaseCase{"Unlock_Level2_7", 2, false, 7500, 7000, "CH2Lv2", "levels 123 | states 02 | offers 13",
                     "states 2 | bars 12 | offers 13 | 1500 2"},
        PurchaseCase{"Unlock_Level3_15", 3, false, 15000, 15000, "CH2Lv3", "levels 123 | states 03 | offers 1M",
                     "states 3 | bars 123 | offers 1M | 2000 3"},
        PurchaseCase{"Unlock_Level3_15", 3, false, 14999, 0, "", "levels 12 | states 0 | offers 1", kPanelUnrefreshed},
        PurchaseCase{"Unlock_Level1AD", 1, true, 3, 3, "CH2Lv1AD", "levels 123 | states 1 | offers 2",
                     "states 1 | bars 1 | offers 12 | 1250 1"},
        PurchaseCase{"Unlock_Level2AD", 2, true, 8, 8, "CH2Lv2AD", "levels 123 | states 02 | offers 13",
                     "states 2 | bars 12 | offers 13 | 1500 2"},
        PurchaseCase{"Unlock_Level2AD", 2, true, 7, 0, "", "levels 13 | states 0 | offers 1", kPanelUnrefreshed},
        PurchaseCase{"Unlock_Level3AD", 3, true, 20, 13, "CH2Lv3AD", "levels 123 | states 03 | offers 1M",
                     "states 3 | bars 123 | offers 1M | 2000 3"}),
    [](const auto& test_case) {
      // Test names must be unique, which holds while an operation has at most one bought and one
      // refused case.
      return std::string(test_case.param.operation) + (test_case.param.price == 0 ? "_refused" : "_bought");
    });

// Coins of fighter CH2 after one frame has copied `coins`.
struct CoinShop {
  // Declared before rig, whose initializer takes f: members are built in order of declaration.
  GameFixture f;
  ShopRig rig{f};
  explicit CoinShop(std::int32_t coins) {
    GobalCash::TotalCash = coins;
    f.enter();
    f.frame();
  }
};

// From 6000 the first purchase leaves 1000 in the copy, too little for the 5000 of Unlock_Level2_5
// but exactly enough for Unlock_Level2_1. Were the copy left at 6000 until the next frame, all
// three would go through and the total would fall to -5000.
TEST(Purchases, TwoInOneFrameTestTheCopyTheFirstReduced) {
  CoinShop s(6000);
  s.rig.shop->Unlock_Level1_5();
  s.rig.shop->Unlock_Level2_5();
  s.rig.shop->Unlock_Level2_1();
  EXPECT_EQ(sounds(s.f), (std::vector<std::string>{"unlock", "lock", "unlock"}));
  EXPECT_EQ(GobalCash::TotalCash, 0);
  EXPECT_EQ(s.f.settings.get_int("SavedCash"), 0);
  EXPECT_EQ(s.f.settings.get_int("CH2Lv1"), 5000);
  EXPECT_EQ(s.f.settings.get_int("CH2Lv2"), 1000);
}

TEST(Purchases, AGrantSinceTheCopyStaysInTheBalanceButDoesNotCount) {
  {
    CoinShop s(5000);
    // Total 7000, copy 5000: taking the price from the total leaves 2000, where writing back the
    // reduced copy would lose the grant.
    change_balance(s.f.settings, GobalCash::balance(), 2000);
    s.rig.shop->Unlock_Level1_5();
    EXPECT_EQ(sounds(s.f), std::vector<std::string>{"unlock"});
    EXPECT_EQ(s.f.settings.get_int("SavedCash"), 2000);
  }
  {
    CoinShop s(4000);
    change_balance(s.f.settings, GobalCash::balance(), 2000);
    s.rig.shop->Unlock_Level1_5();
    EXPECT_EQ(sounds(s.f), std::vector<std::string>{"lock"}) << "the copy still holds 4000";
    EXPECT_EQ(s.f.settings.get_int("SavedCash"), 6000);
    // This frame copies 6000, so the repeated purchase succeeds and leaves 1000.
    s.f.frame();
    s.rig.shop->Unlock_Level1_5();
    EXPECT_EQ(sounds(s.f), (std::vector<std::string>{"lock", "unlock"}));
    EXPECT_EQ(s.f.settings.get_int("SavedCash"), 1000);
  }
}

// An owned level can be bought again: 10000 less 5000 less 3000 leaves 2000, and the marker holds
// the last price. Both prices are steps of level 1, so the panel still shows level 1.
TEST(Purchases, BuyingALevelAgainTakesThePriceAgainAndRewritesTheMarker) {
  CoinShop s(10000);
  s.rig.shop->Unlock_Level1_5();
  s.rig.shop->Unlock_Level1_3();
  EXPECT_EQ(GobalCash::TotalCash, 2000);
  EXPECT_EQ(s.f.settings.get_int("CH2Lv1"), 3000);
  EXPECT_EQ(s.rig.panel.picture(), "states 1 | bars 1 | offers 12 | 1250 1");
}

TEST(Purchases, TheBalanceIsReadAtThePurchaseNotSetFromTheCopy) {
  CoinShop s(3000);
  GobalCash::TotalCash = -50;  // spent elsewhere since the copy
  // The copy of 3000 covers the price of 2000, so the purchase goes through although the total is
  // already below zero.
  s.rig.shop->Unlock_Level1_2();
  EXPECT_EQ(GobalCash::TotalCash, -2050);
  EXPECT_EQ(s.f.settings.get_int("SavedCash"), -2050);
  EXPECT_EQ(s.rig.shop->cashValue, 1000);
}

// A rewarded video's road: one token added and stored, then the token purchase on the
// copy taken before that token.
TEST(Purchases, TheVideoThatRaisesTheCountPastTheThresholdBuysTheLevel) {
  for (const std::int32_t start : {0, 3}) {
    GameFixture f;
    ShopRig rig(f);
    f.settings.set_int("SavedCashCH2Lv1AD", start);
    f.add<Count_CH2_Level1>(f.object("Counter"));  // loads the count; its labels are not needed here
    f.enter();
    f.frame();
    int videos = 0;
    // Ends on the marker that the purchase writes; the limit of 10 keeps a purchase that never
    // succeeds from looping for ever.
    while (f.settings.get_int("CH2Lv1AD") != 3 && videos < 10) {
      ++videos;
      change_balance(f.settings, Count_CH2_Level1::balance(), 1);
      Unlockables_CH2::instance->Unlock_Level1AD();
      f.frame();
    }
    // From 0 the copies tested are 0, 1, 2 and 3, so the fourth video buys; from 3 the first does.
    // Either way the total stands at 4 when 3 are taken, which leaves 1.
    EXPECT_EQ(videos, start == 0 ? 4 : 1) << "from " << start;
    EXPECT_EQ(Count_CH2_Level1::TotalCash, 1);
    EXPECT_EQ(f.settings.get_int("SavedCashCH2Lv1AD"), 1);
  }
}

struct PressableCase {
  std::int32_t coins;
  std::array<std::int32_t, 3> tokens;
  std::array<bool, 3> pressable;
};

// Coins play no part: a button stops being pressable once its own level's tokens reach 3, 8 or 13.
// With tokens 4, 7 and 99 only level 2 stays pressable, one token short of 8.
TEST(Purchases, LevelButtonsArePressableWhileTheirTokensAreBelowTheThreshold) {
  const PressableCase cases[] = {
      {0, {0, 0, 0}, {true, true, true}},
      {100000, {0, 0, 0}, {true, true, true}},
      {0, {2, 7, 12}, {true, true, true}},
      {0, {3, 8, 13}, {false, false, false}},
      {100000, {3, 8, 13}, {false, false, false}},
      {4999, {4, 7, 99}, {false, true, false}},
  };
  for (const PressableCase& c : cases) {
    GameFixture f;
    ShopRig rig(f);
    rig.levels[1]->component<Button>()->set_pressable(false);  // the scene's flag is overwritten
    GobalCash::TotalCash = c.coins;
    Count_CH2_Level1::TotalCash = c.tokens[0];
    Count_CH2_Level2::TotalCash = c.tokens[1];
    Count_CH2_Level3::TotalCash = c.tokens[2];
    f.enter();
    f.frame();
    EXPECT_EQ((std::array{rig.pressable(1), rig.pressable(2), rig.pressable(3)}), c.pressable)
        << "coins " << c.coins << ", tokens " << c.tokens[0] << " " << c.tokens[1] << " " << c.tokens[2];
  }
}

// Each frame finds the button the level's reference leads to now, also after frames that
// changed nothing. Tokens 3 of level 1 and 0 of level 2: level 1 not pressable, level 2 pressable.
TEST(Purchases, LevelButtonsFollowTheirReferencesFromFrameToFrame) {
  GameFixture f;
  ShopRig rig(f);
  Count_CH2_Level1::TotalCash = 3;
  Count_CH2_Level2::TotalCash = 0;
  f.enter();
  f.frame();
  f.frame();
  ASSERT_FALSE(rig.pressable(1));

  // Added to the running scene, since f.scene is by now the empty one meant for the next load.
  Object& other = rig.shop->object().scene().add_object("OtherLevel1", nullptr, true);
  Button& other_button = f.add<Button>(other);
  rig.shop->Level1 = other.ref();
  f.frame();
  EXPECT_FALSE(other_button.pressable) << "the button of the object bound since";

  // The Level2 reference stays bound to the destroyed object, so the next frame logs it as
  // destroyed rather than as not set.
  f.engine.destroy_object(*rig.levels[1]);
  f.frame();
  ASSERT_EQ(f.log.lines().size(), 1U);
  EXPECT_EQ(f.log.lines()[0], "missing reference in Unlockables_CH2 on Shop: Level2 has been destroyed");
}

// The sound comes last in a purchase, so the coins are taken, the marker is stored and the panel
// refreshed by the time the missing source stops it.
TEST(Purchases, AMissingSoundSourceEndsTheStepAfterTheStoresAndTheRefresh) {
  GameFixture f;
  ShopRig rig(f, false);
  GobalCash::TotalCash = 1000;
  f.enter();
  f.frame();
  f.engine.guarded(*rig.shop, [&] { rig.shop->Unlock_Level1_1(); });
  EXPECT_EQ(f.settings.get_int("SavedCash"), 0);
  EXPECT_EQ(f.settings.get_int("CH2Lv1"), 1000);
  EXPECT_EQ(rig.panel.picture(), "states 1 | bars 1 | offers 12 | 1250 1");
  ASSERT_EQ(f.log.lines().size(), 1U);
  EXPECT_EQ(f.log.lines()[0], "missing reference in Unlockables_CH2 on Shop: audioSource is not set");
}

TEST(Purchases, RegisteredUnderTheirExactNames) {
  GameFixture f;
  const TypeInfo* type = registry().find("Unlockables_Boss1");
  ASSERT_NE(type, nullptr);
  std::vector<std::string> operations;
  for (const OperationInfo& op : type->operations) operations.push_back(op.name);
  std::vector<std::string> expected;
  for (int n = 1; n <= 3; ++n) {
    // Level n has 5n coin prices, listed from the highest step down, followed by its token
    // purchase: 5, 10 and 15 steps plus three token entries make 33 operations, compared in this
    // order.
    for (int k = 5 * n; k >= 1; --k) expected.push_back("Unlock_Level" + std::to_string(n) + "_" + std::to_string(k));
    expected.push_back("Unlock_Level" + std::to_string(n) + "AD");
  }
  EXPECT_EQ(operations, expected);
  std::vector<std::string> fields;
  for (const FieldInfo& field : type->fields) fields.push_back(field.name);
  EXPECT_EQ(fields, (std::vector<std::string>{"instance", "Level1", "Level2", "Level3", "Start_Level0", "Start_Level1",
                                              "Start_Level2", "Start_Level3", "Buy_Level1", "Buy_Level2", "Buy_Level3",
                                              "Max_Level", "cashValue", "cashValueLv1", "cashValueLv2", "cashValueLv3",
                                              "UnlockSound", "LockSound"}));
  for (Fighter fighter : kFighters) {
    EXPECT_NE(registry().find("Unlockables_" + std::string(tag(fighter))), nullptr) << tag(fighter);
  }
}

}  // namespace
}  // namespace fl::test
