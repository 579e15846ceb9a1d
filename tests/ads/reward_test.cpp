/*
 * Exercises the rewarded-video buttons of the shop: a completed video adds a token, tries to buy
 * the fighter's level, hides the panel and starts a cooldown that later frames show as a
 * countdown. Most tests build the shop with ShopFixture, call start() once the components are
 * added, and use watch() to ask for a video and run the frame in which it ends. The clock stands
 * still unless a test sets it, so elapsed times are exact to the tick. Tokens are static per
 * fighter and level, while the settings hold their saved copy and the time of the last video. The
 * closing tests cover the countdown's number limits and the owner named when a purchase lacks
 * something.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ads/cooldown.hpp"
#include "ads/shop_fixture.hpp"
#include "platform/ui/interaction_group.hpp"

namespace fl::test {
namespace {

constexpr Ticks kMs = kTicksPerMillisecond;
constexpr Ticks kHour = 3600 * kTicksPerSecond;

class RewardTest : public ::testing::Test, public ShopFixture {};

TEST_F(RewardTest, TheCountdownReadsAsTheGameWritesItUntilTheCooldownHasRunOut) {
  add_fighter<Fighter::CH1>();
  add_reward<Fighter::CH1, 1>();
  start();
  const Ticks started = clock.local_ticks();
  watch<Fighter::CH1, 1>();
  // The start of the cooldown is stored as text, the decimal digits of the local clock's ticks.
  EXPECT_EQ(stored_text("LastButtonOpen"), std::to_string(started));

  struct Row {
    Ticks elapsed_ms;
    const char* text;
    bool pressable;
  };
  // Hours and minutes are cut off but seconds are rounded, so a 60 can appear: after 1 ms,
  // 14399.999 s remain, which is 3 h, 59 min and 59.999 s, written 3:59:60s. Halves go up: after
  // 1'500 ms the 58.5 s read as 59. The cooldown ends only once more than its full length has
  // passed, so at 14'400'000 ms the text is 0:00:00s and the button is still blocked, and 1 ms
  // later it is ready.
  const std::vector<Row> rows{
      {0, "4:00:00s", false},        {1, "3:59:60s", false},        {16, "3:59:60s", false},
      {500, "3:59:60s", false},      {501, "3:59:59s", false},      {1'000, "3:59:59s", false},
      {1'500, "3:59:59s", false},    {3'112'604, "3:08:07s", false}, {14'399'400, "0:00:01s", false},
      {14'400'000, "0:00:00s", false}, {14'400'001, "", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.elapsed_ms);
    clock.set_local(started + row.elapsed_ms * kMs + kMs - 1);  // part of a millisecond is dropped
    frame();
    EXPECT_EQ((timer_text<Fighter::CH1, 1>()), row.text);
    EXPECT_EQ((pressable<Fighter::CH1, 1>()), row.pressable);
  }
}

// With 25 hours to wait the hour figure must read 25, not 1. After 24 of them one hour is left,
// and the same label then does read 1:00:00s.
TEST_F(RewardTest, HoursDoNotWrapIntoDays) {
  add_fighter<Fighter::CH1>();
  add_reward<Fighter::CH1, 2>(90'000'000.0F);  // 25 hours
  start();
  const Ticks started = clock.local_ticks();
  watch<Fighter::CH1, 2>();
  frame();
  EXPECT_EQ((timer_text<Fighter::CH1, 2>()), "25:00:00s");
  clock.set_local(started + 24 * kHour);
  frame();
  EXPECT_EQ((timer_text<Fighter::CH1, 2>()), "1:00:00s");
}

TEST_F(RewardTest, AVideoNotWatchedToTheEndChangesNothing) {
  for (VideoEnd end : {VideoEnd::closed, VideoEnd::failed}) {
    SCOPED_TRACE(std::string(name(end)));
    // Each ending gets a shop of its own, so the second pass cannot see settings, sounds or button
    // states left by the first. The shop that the test class inherits stays unused.
    ShopFixture shop;
    shop.add_fighter<Fighter::CH1>();
    shop.add_reward<Fighter::CH1, 1>();
    shop.start();
    // Opened first, so that finding it still open afterwards shows that the unfinished video did
    // not close it.
    shop.reward<Fighter::CH1, 1>().Show_UI_AD();
    shop.ads->set_video_end(end);
    shop.watch<Fighter::CH1, 1>();
    shop.frame();
    EXPECT_EQ(shop.ads->videos().completed, 0U);
    EXPECT_EQ((Count<Fighter::CH1, 1>::TotalCash), 0);
    EXPECT_FALSE(shop.settings.find("SavedCashCH1Lv1AD").has_value());
    EXPECT_FALSE(shop.settings.find("LastButtonOpen").has_value());
    EXPECT_TRUE(shop.engine.audio().plays().empty());  // no purchase was tried
    EXPECT_TRUE((shop.panel_shown<Fighter::CH1, 1>()));
    EXPECT_TRUE((shop.pressable<Fighter::CH1, 1>()));
    EXPECT_EQ((shop.timer_text<Fighter::CH1, 1>()), "");
  }
}

// The clock is never moved, so videos two to four fall within the cooldown. The first three raise
// the tokens to 1, 2 and 3 and are each refused with the lock sound, even the one that brings the
// count to three. The fourth buys the level: 3 + 1 tokens less the 3 spent leaves 1, and the lock
// sound stays at three plays.
TEST_F(RewardTest, TheFourthVideoBuysTheLevelAndLeavesOneToken) {
  add_fighter<Fighter::CH10>();
  add_reward<Fighter::CH10, 1>();
  start();
  for (int video = 1; video <= 4; ++video) {
    SCOPED_TRACE(video);
    // Opened again for each video; otherwise a panel closed by the first would satisfy the check
    // below on every later pass.
    reward<Fighter::CH10, 1>().Show_UI_AD();
    watch<Fighter::CH10, 1>();  // nothing refuses a video during the cooldown
    EXPECT_FALSE((panel_shown<Fighter::CH10, 1>()));
    EXPECT_FALSE((pressable<Fighter::CH10, 1>()));
    const std::int32_t expected = video < 4 ? video : 1;
    EXPECT_EQ((Count<Fighter::CH10, 1>::TotalCash), expected);
    EXPECT_EQ(settings.get_int("SavedCashCH10Lv1AD"), expected);
    EXPECT_EQ(engine.audio().count("LockSound"), static_cast<std::size_t>(video < 4 ? video : 3));
  }
  EXPECT_EQ(engine.audio().count("UnlockSound"), 1U);
  EXPECT_EQ(settings.get_int("CH10Lv1AD"), 3);
  EXPECT_EQ(engine.scene()->find("CH10Panel/LevelText")->component<Label>()->text, "1");
}

TEST_F(RewardTest, EachMemberIsRegisteredUnderItsOwnNameWithItsPanelOperations) {
  const TypeInfo* type = registry().find("Reward_CH10_Lv3");
  ASSERT_NE(type, nullptr);
  // The name must lead to the very description that the class's own slot holds, not to an equal
  // copy.
  EXPECT_EQ(type, &TypeSlot<Reward_CH10_Lv3>::get());
  std::vector<std::string> fields;
  for (const FieldInfo& f : type->fields) fields.push_back(f.name);
  EXPECT_EQ(fields, (std::vector<std::string>{"chestButton", "msToWait", "chestTimer", "UI_WatchAD"}));
  for (const char* op : {"ShowRewardVideo", "Show_UI_AD", "Cancel_UI_AD", "TimerScript", "ButtonClick"}) {
    EXPECT_NE(type->find_operation(op), nullptr) << op;
  }

  add_fighter<Fighter::CH10>();
  add_reward<Fighter::CH10, 3>();
  start();
  // Called through the registered operations instead of the methods, which shows that each name is
  // tied to the function that does the work.
  type->find_operation("Show_UI_AD")->call(reward<Fighter::CH10, 3>());
  EXPECT_TRUE((panel_shown<Fighter::CH10, 3>()));
  type->find_operation("Cancel_UI_AD")->call(reward<Fighter::CH10, 3>());
  EXPECT_FALSE((panel_shown<Fighter::CH10, 3>()));
  EXPECT_TRUE((pressable<Fighter::CH10, 3>())) << "closing the panel starts no cooldown";
}

// Without the restart, the countdown would read 1:00:00s three hours after the first video. It
// reads four hours again, and the stored time is that of the second video.
TEST_F(RewardTest, ACompletedVideoDuringACooldownRestartsItFromThen) {
  add_fighter<Fighter::CH1>();
  add_reward<Fighter::CH1, 1>();
  start();
  const Ticks first = clock.local_ticks();
  watch<Fighter::CH1, 1>();
  clock.set_local(first + 3 * kHour);
  watch<Fighter::CH1, 1>();
  frame();
  EXPECT_EQ((timer_text<Fighter::CH1, 1>()), "4:00:00s");
  EXPECT_EQ(stored_text("LastButtonOpen"), std::to_string(first + 3 * kHour));
}

// One tick back is enough, because the elapsed time is compared unsigned and -1 becomes a huge
// value, far beyond the cooldown.
TEST_F(RewardTest, AClockSetBackEndsTheCooldown) {
  add_fighter<Fighter::CH1>();
  add_reward<Fighter::CH1, 1>();
  start();
  const Ticks started = clock.local_ticks();
  watch<Fighter::CH1, 1>();
  frame();
  ASSERT_FALSE((pressable<Fighter::CH1, 1>()));
  clock.set_local(started - 1);  // the unsigned elapsed time wraps to "long ago"
  frame();
  EXPECT_TRUE((pressable<Fighter::CH1, 1>()));
  EXPECT_EQ((timer_text<Fighter::CH1, 1>()), "");
}

// The button starts blocked and the label holds a leftover countdown. No video has been watched,
// so the first frame has to clear the text and free the button.
TEST_F(RewardTest, AFreshComponentIsReadyAtOnce) {
  add_fighter<Fighter::CH1>();
  add_reward<Fighter::CH1, 1>(kDefaultCooldownMs, /*pressable=*/false);
  building->find(path<Fighter::CH1, 1>() + "/chestTimer")->component<Label>()->text = "1:23:45s";
  start();  // its first frame
  EXPECT_EQ((timer_text<Fighter::CH1, 1>()), "");
  EXPECT_TRUE((pressable<Fighter::CH1, 1>()));
}

TEST_F(RewardTest, TheFrameGoesByTheButtonsEffectiveState) {
  add_fighter<Fighter::CH1>();
  add_reward<Fighter::CH1, 1>();
  start();
  const Ticks started = clock.local_ticks();
  watch<Fighter::CH1, 1>();
  // Made pressable by something else while the cooldown runs: the frame leaves it so.
  engine.scene()->find(path<Fighter::CH1, 1>())->component<Button>()->set_pressable(true);
  clock.set_local(started + kHour);
  frame();
  EXPECT_EQ((timer_text<Fighter::CH1, 1>()), "");
  // Its own flag on but blocked by a group: not pressable, so the countdown runs again.
  auto& group = add<InteractionGroup>(*engine.scene()->find(path<Fighter::CH1, 1>()));
  // One of the four hours has passed, so 3:00:00s shows that the start of the cooldown was kept
  // while the button was pressable.
  group.interactable = false;
  frame();
  EXPECT_EQ((timer_text<Fighter::CH1, 1>()), "3:00:00s");
}

TEST_F(RewardTest, TwoButtonsKeepTheirOwnCooldowns) {
  add_fighter<Fighter::CH1>();
  add_fighter<Fighter::Boss1>();
  add_reward<Fighter::CH1, 1>();
  add_reward<Fighter::Boss1, 3>();
  start();
  const Ticks first = clock.local_ticks();
  watch<Fighter::CH1, 1>();
  clock.set_local(first + kHour);
  watch<Fighter::Boss1, 3>();
  // Both buttons write the same key, so the later video replaces the earlier time. The cooldowns
  // must therefore not be read back from it: by the stored time, CH1 would still have almost an
  // hour to wait below.
  EXPECT_EQ(stored_text("LastButtonOpen"), std::to_string(first + kHour));
  // CH1 is now 4 h and 1 ms past its video and ready. Boss1 is 3 h and 1 ms past its own, which
  // leaves 3599.999 s, written 0:59:60s.
  clock.set_local(first + 4 * kHour + kMs);
  frame();
  EXPECT_TRUE((pressable<Fighter::CH1, 1>()));
  EXPECT_FALSE((pressable<Fighter::Boss1, 3>()));
  EXPECT_EQ((timer_text<Fighter::Boss1, 3>()), "0:59:60s");
  EXPECT_EQ((Count<Fighter::CH1, 1>::TotalCash), 1);
  EXPECT_EQ((Count<Fighter::Boss1, 3>::TotalCash), 1);
}

TEST_F(RewardTest, AVideoThatCannotBeShownChangesNothing) {
  add_fighter<Fighter::CH1>();
  add_reward<Fighter::CH1, 1>();
  start();
  reward<Fighter::CH1, 1>().Show_UI_AD();
  ads->set_video_end(VideoEnd::unavailable);
  watch<Fighter::CH1, 1>();
  frames(3);
  // The request is recorded even though no video could be shown; it is the reward, the cooldown
  // and the closing of the panel that must not follow.
  EXPECT_EQ(ads->count(AdRequest::rewarded), 1U);
  EXPECT_EQ((Count<Fighter::CH1, 1>::TotalCash), 0);
  EXPECT_TRUE((panel_shown<Fighter::CH1, 1>()));
  EXPECT_TRUE((pressable<Fighter::CH1, 1>()));
  EXPECT_FALSE(settings.find("LastButtonOpen").has_value());
}

class RewardWithoutAdsTest : public ::testing::Test, public ShopFixture {
 protected:
  // Leaves the ads package out of the engine, so `ads` stays null and tests on this fixture must
  // not use it.
  RewardWithoutAdsTest() : ShopFixture(false) {}
};

TEST_F(RewardWithoutAdsTest, AskingForAVideoWithNoAdsPackageIsAMissingReference) {
  add_fighter<Fighter::CH1>();
  add_reward<Fighter::CH1, 1>();
  start();
  Object& button = *engine.scene()->find(path<Fighter::CH1, 1>());
  Object& watch_button = engine.scene()->add_object("Watch", nullptr, true);
  Ref<Component> target;
  target.bind(button.component<Reward_CH1_Lv1>()->anchor());
  add<Button>(watch_button).add_binding(target, *TypeSlot<Reward_CH1_Lv1>::get().find_operation("ShowRewardVideo"));
  // The press itself still counts as pressed. The failure shows only in the log line, which names
  // the class, then the object (here both have the same name), then what is missing.
  EXPECT_EQ(engine.press(watch_button), PressResult::pressed);
  EXPECT_EQ(log.count("missing reference in Reward_CH1_Lv1 on Reward_CH1_Lv1: ads package is not set"), 1U);
}

// Seconds outside the 32-bit range are held at its ends: 2147483647 / 3600 gives the 596523 hours
// and 2147483647 / 60 the 35791394 minutes. Only the start of the text is compared, leaving the
// seconds out. Not-a-number counts as zero, and truncation goes toward zero, so -2.9 gives -2.
TEST(Countdown, SecondsBeyondAnyIntegerAreHeldInsteadOfOverflowing) {
  const std::string huge(CountdownText(1e30F).view());
  EXPECT_EQ(huge.substr(0, 16), "596523:35791394:");
  const std::string below(CountdownText(-1e30F).view());
  EXPECT_EQ(below.substr(0, 18), "-596523:-35791394:");
  EXPECT_EQ(CountdownText(std::numeric_limits<float>::quiet_NaN()).view(), "0:00:00s");
  EXPECT_EQ(truncate_to_int32(2147483648.0F), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(truncate_to_int32(-2147483648.0F), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(truncate_to_int32(-2.9F), -2);
}

}  // namespace
}  // namespace fl::test

namespace fl::test {
namespace {

// The purchases of CH2 without their panel, and with or without their sound source.
struct BareShop : ShopFixture {
  explicit BareShop(bool sound_source) {
    Object& purchases = building->add_object("CH2", nullptr, true);
    if (sound_source) add<SoundSource>(purchases);
    auto& u = add<Unlockables<Fighter::CH2>>(purchases);
    wire(u, purchases);
    // Has to follow wire(), which creates the level objects that these buttons are added to.
    for (const char* level : {"Level1", "Level2", "Level3"}) add<Button>(*building->find(std::string("CH2/") + level));
    add_reward<Fighter::CH2, 1>();
    // The instance is static and so shared with other shops in the same process. It is cleared so
    // that the second case below finds it unset whatever ran before.
    UnlockObject<Fighter::CH2>::instance.reset();
  }
};

// The log line names the purchases component, where the reference is missing, and gives the reward
// that called it only in brackets.
TEST(RewardOwners, APurchaseMadeByAVideoNamesThePurchasesAsTheOwnerOfWhatIsMissing) {
  {
    BareShop shop(false);
    shop.start();
    shop.watch<Fighter::CH2, 1>();  // one token of three: refused, with the lock sound
    EXPECT_EQ(shop.log.lines(), std::vector<std::string>{"missing reference in Unlockables_CH2 on CH2 (called from "
                                                         "Reward_CH2_Lv1 on Reward_CH2_Lv1): audioSource is not set"});
  }
  {
    BareShop shop(true);
    // Three tokens in hand make this video the equivalent of the fourth one in the test above, so
    // the purchase goes through and reaches the step that needs the panel.
    Count<Fighter::CH2, 1>::TotalCash = 3;
    shop.start();
    shop.watch<Fighter::CH2, 1>();  // bought: the panel to refresh is not there
    EXPECT_EQ(shop.log.lines(),
              std::vector<std::string>{"missing reference in Unlockables_CH2 on CH2 (called from Reward_CH2_Lv1 on "
                                       "Reward_CH2_Lv1): UnlockObject_CH2.instance is not set"});
  }
}

}  // namespace
}  // namespace fl::test
