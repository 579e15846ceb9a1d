/*
 * Follows the coin total through its life: a wallet loads it from the settings into a static,
 * grants add to that static and store it at once, and on a frame the wallet copies it and writes
 * it to its label. The static outlives scenes, so some tests put a wrong value there and check
 * that a load replaces it. The last test covers the saturating addition by itself.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "economy/balance.hpp"
#include "economy/coin.hpp"
#include "economy/game_fixture.hpp"
#include "economy/gobal_cash.hpp"
#include "platform/ui/label.hpp"

namespace fl::test {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// A wallet with its label, first in the scene so that its load runs first.
struct WalletRig {
  GobalCash* wallet;
  Label* label;
  explicit WalletRig(GameFixture& f) {
    Object& o = f.object("Wallet");
    wallet = &f.add<GobalCash>(o);
    label = &f.label("Cash", &o, "-");
    // CashDisplay refers to the label's object, not to the Label component.
    wallet->CashDisplay = label->object().ref();
  }
};

std::int32_t stored(const GameFixture& f, std::string_view key) { return f.settings.get_int(key); }

TEST(Wallet, FirstRunShowsNoCoins) {
  GameFixture f;
  WalletRig rig(f);
  GobalCash::TotalCash = 777;  // left over from an earlier scene of the run: the load replaces it
  f.enter();
  f.frame();
  EXPECT_EQ(GobalCash::TotalCash, 0);
  EXPECT_EQ(rig.label->text, "0");
  EXPECT_FALSE(f.settings.find("SavedCash").has_value()) << "loading stores nothing";
}

TEST(Wallet, ShowsNegativeAndExtremeBalancesAsPlainDecimals) {
  for (const auto& [balance, text] : {std::pair{-5, "-5"}, std::pair{kMin, "-2147483648"}, std::pair{kMax, "2147483647"}}) {
    GameFixture f;
    WalletRig rig(f);
    f.settings.set_int("SavedCash", balance);
    f.enter();
    f.frame();
    EXPECT_EQ(rig.label->text, text);
    EXPECT_EQ(rig.wallet->CashValue, balance);
  }
}

struct GrantCase {
  const char* operation;
  std::int32_t before;
  std::int32_t after;
};

void PrintTo(const GrantCase& c, std::ostream* os) { *os << c.operation << " from " << c.before; }

class Grants : public ::testing::TestWithParam<GrantCase> {};

// The total and the stored value change with the call, while the label follows on the next frame.
// p250_coin adds 250 and p500_coin adds 350, so 1000 becomes 1250 or 1350.
TEST_P(Grants, AddStoreAndShowOnTheNextFrame) {
  const GrantCase c = GetParam();
  GameFixture f;
  WalletRig rig(f);
  coin& buttons = f.add<coin>(f.object("Coins"));
  f.settings.set_int("SavedCash", c.before);
  f.enter();
  f.frame();
  ASSERT_TRUE(f.call(buttons, c.operation));
  EXPECT_EQ(GobalCash::TotalCash, c.after);
  EXPECT_EQ(stored(f, "SavedCash"), c.after) << "stored at once";
  f.frame();
  EXPECT_EQ(rig.label->text, std::to_string(c.after));
}

INSTANTIATE_TEST_SUITE_P(Table, Grants,
                         ::testing::Values(GrantCase{"p250_coin", 1000, 1250}, GrantCase{"p500_coin", 1000, 1350},
                                           GrantCase{"p100000_coin", 0, 100000},
                                           // Beyond the int32 range the balance is held at the bound.
                                           GrantCase{"p100000_coin", kMax - 1, kMax},
                                           GrantCase{"p250_coin", kMin, kMin + 250}),
                         [](const auto& test_case) {
                           // A minus sign is not allowed in a test name, so a balance below zero
                           // is spelled as a word.
                           return std::string(test_case.param.operation) + "_from_" +
                                  (test_case.param.before < 0 ? "negative" : std::to_string(test_case.param.before));
                         });

TEST(Wallet, TwoGrantsInOneFrameAddUp) {
  GameFixture f;
  WalletRig rig(f);
  coin& buttons = f.add<coin>(f.object("Coins"));
  f.enter();
  f.frame();
  buttons.p250_coin();
  buttons.p500_coin();
  // 250 and 350 on a first-run total of 0: the second grant builds on the first without a frame
  // between them.
  EXPECT_EQ(GobalCash::TotalCash, 600);
  EXPECT_EQ(stored(f, "SavedCash"), 600);
}

TEST(Wallet, StartGrantOnEveryLoadOfItsScene) {
  GameFixture f;
  WalletRig rig(f);
  f.enter();
  f.frame();
  // These scenes hold just a coin_Start and no wallet to load the total, so the static carries
  // over: 3 times 350 is 1050.
  for (int load = 0; load < 3; ++load) {
    f.add<coin_Start>(f.object("Start"));
    f.enter();
    f.frame();
  }
  EXPECT_EQ(GobalCash::TotalCash, 1050);
  EXPECT_EQ(stored(f, "SavedCash"), 1050);
  EXPECT_EQ(f.log.count("+Coin 350"), 3U);
}

TEST(Wallet, ReloadedSceneShowsWhatTheLastChangeStored) {
  GameFixture f;
  WalletRig first(f);
  f.add<coin_Start>(f.object("Start"));  // after the wallet: the load comes first
  f.enter();
  f.frame();
  // Read before the next enter replaces the scene that holds this label.
  ASSERT_EQ(first.label->text, "350");

  GobalCash::TotalCash = -1;  // whatever the static holds, the next load replaces it
  WalletRig second(f);
  f.enter();
  f.frame();
  EXPECT_EQ(second.label->text, "350");
}

// The copy does not depend on the label, so CashValue is 40 although the frame also logs a missing
// reference.
TEST(Wallet, CopiesTheBalanceEvenWithoutItsLabel) {
  GameFixture f;
  GobalCash& wallet = f.add<GobalCash>(f.object("Wallet"));
  f.settings.set_int("SavedCash", 40);
  f.enter();
  f.frame();
  EXPECT_EQ(wallet.CashValue, 40);
  ASSERT_EQ(f.log.lines().size(), 1U);
  EXPECT_EQ(f.log.lines()[0], "missing reference in GobalCash on Wallet: CashDisplay is not set");
}

TEST(BalanceRule, SaturatesAtBothBounds) {
  EXPECT_EQ(saturating_add(kMax, 1), kMax);
  EXPECT_EQ(saturating_add(kMin, -1), kMin);
  // Opposite bounds cannot overflow: -2147483648 + 2147483647 is -1 and needs no clamping.
  EXPECT_EQ(saturating_add(kMin, kMax), -1);
  EXPECT_EQ(saturating_add(-15000, 2000), -13000);

  MemorySettings settings;
  std::int32_t balance = kMax - 10;
  // There is room for 10 more and the grant is 100000: the clamped sum is returned, kept in the
  // balance and stored alike.
  EXPECT_EQ(change_balance(settings, {&balance, "SavedCash"}, 100000), kMax);
  EXPECT_EQ(balance, kMax);
  EXPECT_EQ(settings.get_int("SavedCash"), kMax);
}

}  // namespace
}  // namespace fl::test
