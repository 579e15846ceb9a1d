/*
 * Runs the four coin rewards through a RewardRig, which builds a scene from a reward type and the
 * name of one field to leave unset. A test asks for the video, runs frames until it ends, and then
 * compares the balance, the stored settings, the visible objects, the log, the sounds and the
 * running routines. The TimedGift tests add the rig's clock and timer, since the gift can be asked
 * for again only once its wait has run out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/reward_1000_coin.hpp"
#include "ads/reward_2000_coin.hpp"
#include "ads/reward_coin_win.hpp"
#include "ads/reward_gift_timer.hpp"
#include "ads/reward_rig.hpp"

namespace fl::test {
namespace {

using Lines = std::vector<std::string>;

// Logged by a gift click whose wait is over. Both lines come before the video's outcome is known,
// so they are expected for closed and failed videos too.
const Lines kGiftAsks{"Reward_Gift Clicked -> Time Expired: True", "Reward_Gift"};

// Only the button's request is open to callers; the completion, the click listener and the
// reload routine are reached through the packages and the grant alone.
template <class T>
concept OpenRequest = requires(T& r) { r.ShowRewardVideo(); };
// Access is checked during substitution, so a private member makes the concept false instead of
// stopping the build. A name that doesn't exist gives false as well, so a renamed member has to be
// renamed here too, or the negated assertions below would hold without testing access.
template <class T>
concept OpenCompletion = requires(T& r) { r.VideoCpmplete(true); };
template <class T>
concept OpenReloadRoutine = requires(T& r) { r.cooldownNextLevel(); };
template <class T>
concept OpenClickListener = requires(T& r) { r.RewardButtonClicked(TimerId::Reward_Gift, true); };
static_assert(OpenRequest<Reward1000Coin> && OpenRequest<Reward2000Coin> && OpenRequest<RewardCoin_Win>);
static_assert(!OpenCompletion<Reward1000Coin> && !OpenCompletion<Reward2000Coin> && !OpenCompletion<RewardCoin_Win> &&
              !OpenCompletion<Reward_Gift_Timer>);
static_assert(!OpenReloadRoutine<Reward2000Coin>);
static_assert(!OpenClickListener<Reward_Gift_Timer>);

// Grants twice without rebuilding the scene. From 500, a 2000 reward must give 2500 and then 4500,
// both in the static total and in the stored value, so a second grant adds to the first even
// though the objects are already switched.
TEST(CoinRewards, EachPaysItsAmountStoresItThenSwitchesItsObjectsEveryTime) {
  struct Row {
    const char* type;
    std::int32_t amount;
    std::vector<const char*> hidden;
    std::vector<const char*> shown;
    Lines log;  // of one grant, with the gift's click lines before it
    bool sound;
    std::size_t routines;
  };
  const std::vector<Row> rows{
      {"Reward1000Coin", 2000, {"Reward"}, {"off"}, {}, false, 0},
      {"Reward2000Coin", 2000, {"Reward", "NextLevel"}, {"off"}, {}, false, 1},
      {"RewardCoin_Win", 2000, {"Reward"}, {"Get"}, {"+Coin 2000"}, true, 0},
      {"Reward_Gift_Timer", 1000, {"Reward_UI"}, {}, kGiftAsks, true, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    RewardRig rig({row.type, ""});
    rig.settings.set_int("SavedCash", 500);
    GobalCash::TotalCash = 500;  // as the wallet loaded it
    for (int round = 1; round <= 2; ++round) {
      rig.ask();
      rig.frame();
      EXPECT_EQ(GobalCash::TotalCash, 500 + round * row.amount);
      EXPECT_EQ(rig.settings.get_int("SavedCash"), 500 + round * row.amount);
      for (const char* h : row.hidden) EXPECT_FALSE(rig.shown(h)) << h;
      for (const char* s : row.shown) EXPECT_TRUE(rig.shown(s)) << s;
      // Taking the lines empties what the next round compares, so each round is checked against
      // one grant's log, while the sound count below keeps growing.
      EXPECT_EQ(rig.log.take_new(), row.log);
      EXPECT_EQ(rig.engine.audio().count("CoinSound"), row.sound ? static_cast<std::size_t>(round) : 0U);
      if (row.sound) {
        EXPECT_EQ(rig.engine.audio().plays().back().source, "Holder");
      }
    }
    // Each Reward2000Coin grant starts its own reload wait, and neither has ended yet, so two are
    // running after two rounds.
    EXPECT_EQ(rig.engine.running_routines(), row.routines * 2);
  }
}

TEST(CoinRewards, AVideoNotWatchedToTheEndChangesNothing) {
  for (const char* type : {"Reward1000Coin", "Reward2000Coin", "RewardCoin_Win", "Reward_Gift_Timer"}) {
    for (VideoEnd end : {VideoEnd::closed, VideoEnd::failed}) {
      SCOPED_TRACE(std::string(type) + ", " + std::string(name(end)));
      RewardRig rig({type, ""});
      rig.ads->set_video_end(end);
      rig.ask();
      rig.frame();
      // Longer than the 3 s reload wait, so a reload started by mistake would have finished by now
      // and shown up in the build count.
      rig.frame(5.0);
      EXPECT_EQ(GobalCash::TotalCash, 0);
      EXPECT_FALSE(rig.settings.find("SavedCash").has_value());
      for (const Object* o : rig.at("Holder").children()) {
        // The starting state of the scene: "off" and "Get" are hidden, and the other children are
        // visible.
        EXPECT_EQ(o->active_self(), o->name() != "off" && o->name() != "Get") << o->name();
      }
      EXPECT_EQ(rig.log.take_new(), std::string(type) == "Reward_Gift_Timer" ? kGiftAsks : Lines{});
      EXPECT_TRUE(rig.engine.audio().plays().empty());
      EXPECT_EQ(rig.engine.running_routines(), 0U);
      EXPECT_EQ(rig.builds, 1);
    }
  }
}

// A missing reference ends a grant where it stands, so what was done before it shows the order:
// the balance is always stored first; the win reward logs, then plays, then switches.
TEST(CoinRewards, AMissingReferenceEndsTheGrantAfterTheStoredBalance) {
  struct Row {
    RewardLayout layout;
    std::vector<const char*> shown;  // among the objects that are there
    bool logged_coin;
    bool played;
    std::string missing_line;
  };
  // Each row cuts the grant at one step. Without NextLevel, Reward2000Coin has already hidden
  // "Reward" and shown "off", but starts no reload. The two sound rewards differ in order: without
  // audioSource the win reward still shows "Reward", while the gift has already hidden
  // "Reward_UI".
  const std::vector<Row> rows{
      {{"Reward1000Coin", "Reward"}, {}, false, false, "Reward is not set"},
      {{"Reward2000Coin", "NextLevel"}, {"off"}, false, false, "NextLevel is not set"},
      {{"RewardCoin_Win", "audioSource"}, {"Reward"}, true, false, "audioSource is not set"},
      {{"RewardCoin_Win", "Reward"}, {}, true, true, "Reward is not set"},
      {{"Reward_Gift_Timer", "Reward_UI"}, {}, false, false, "Reward_UI is not set"},
      {{"Reward_Gift_Timer", "audioSource"}, {}, false, false, "audioSource is not set"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.layout.type + " without " + row.layout.unset_field);
    RewardRig rig(row.layout);
    rig.ask();
    rig.frame();
    EXPECT_EQ(rig.settings.get_int("SavedCash"), rig.layout.type == "Reward_Gift_Timer" ? 1000 : 2000);
    for (const Object* o : rig.at("Holder").children()) {
      bool want = false;
      for (const char* s : row.shown) want = want || o->name() == s;
      EXPECT_EQ(o->active_self(), want) << o->name();
    }
    EXPECT_EQ(rig.log.count("+Coin 2000"), row.logged_coin ? 1U : 0U);
    EXPECT_EQ(rig.engine.audio().plays().size(), row.played ? 1U : 0U);
    EXPECT_EQ(rig.engine.running_routines(), 0U);
    // Asserted first because back() on an empty log is undefined. The error must be the last line,
    // which shows that nothing was logged after the grant broke off.
    ASSERT_FALSE(rig.log.lines().empty());
    EXPECT_NE(rig.log.lines().back().find(row.missing_line), std::string::npos) << rig.log.lines().back();
  }
}

// The time scale is 0 throughout, so the wait can end only if it counts real time.
TEST(CoinRewards, TheNextLevelRewardRaisesLevelAndReloadsThreeRealSecondsLaterWhilePaused) {
  struct Row {
    bool level_written_during_wait;  // "level" at 4, written after the grant
    std::int32_t stored;
  };
  // The second row shows when "level" is read: 4 is written during the wait and 5 is stored, so
  // the value is read after the wait. A value read at the grant would have been 0 and would have
  // stored 1.
  for (const Row& row : {Row{false, 1}, Row{true, 5}}) {
    SCOPED_TRACE(row.stored);
    RewardRig rig({"Reward2000Coin", ""});
    rig.engine.time().set_scale(0.0);
    rig.ask();
    rig.frame(0.5);  // the video ends: the 3 s start now
    if (row.level_written_during_wait) rig.settings.set_int("level", 4);
    // Five frames of 0.5 s make 2.5 s of the 3 s, so nothing may have happened yet; the single
    // frame after the checks reaches 3.0 s.
    for (int i = 0; i < 5; ++i) rig.frame(0.5);
    EXPECT_EQ(rig.settings.get_int("level"), row.level_written_during_wait ? 4 : 0);
    EXPECT_EQ(rig.ads->count(AdRequest::hide_mrec), 0U);
    EXPECT_EQ(rig.builds, 1);
    rig.frame(0.5);
    EXPECT_EQ(rig.settings.get_int("level"), row.stored);
    EXPECT_EQ(rig.ads->count(AdRequest::hide_mrec), 1U);
    EXPECT_EQ(rig.builds, 2) << "reloaded at the end of the frame";
    EXPECT_TRUE(rig.shown("Reward")) << "a fresh scene";
    EXPECT_EQ(rig.engine.running_routines(), 0U);
    EXPECT_EQ(rig.settings.get_int("SavedCash"), 2000);
  }
}

TEST(TimedGift, AClickBeforeTheTimeHasRunOutLogsHowLongIsLeftAndShowsNoVideo) {
  RewardRig rig({"Reward_Gift_Timer", ""});
  rig.click();
  rig.frame();
  rig.log.take_new();
  // The first click started the four hours again. After 47.5 s, 04:00:00 less 00:00:47.5 leaves
  // 03:59:12.5, the time expected in the log.
  rig.clock.shift_local(47 * kTicksPerSecond + kTicksPerSecond / 2);
  rig.click();
  EXPECT_EQ(rig.log.take_new(), (Lines{"Reward_Gift Clicked -> Time Expired: False", "Wait03:59:12.5000000"}));
  EXPECT_EQ(rig.ads->count(AdRequest::rewarded), 1U);
  EXPECT_EQ(rig.settings.get_int("SavedCash"), 1000);
}

TEST(TimedGift, AClickOfAnotherTimerThatHasRunOutOnlyLogsTheClick) {
  RewardRig rig({"Reward_Gift_Timer", ""});
  rig.click("Other");
  rig.frame();
  EXPECT_EQ(rig.log.take_new(), Lines{"1 Clicked -> Time Expired: True"});
  EXPECT_EQ(rig.ads->count(AdRequest::rewarded), 0U);
  EXPECT_TRUE(rig.shown("Reward_UI"));
  // Its own timer runs on, apart from the gift's.
  rig.click("Other");
  EXPECT_EQ(rig.log.take_new(), (Lines{"1 Clicked -> Time Expired: False", "Wait04:00:00"}));
  // The gift's wait was not started by the other timer's clicks, so it is still at zero and the
  // gift can be claimed.
  EXPECT_EQ(rig.timer->remaining(TimerId::Reward_Gift), 0);
}

// The wait restarts at the click and not at the payment: one second after an unpaid video,
// 03:59:59 is left and a second click requests no video.
TEST(TimedGift, AClosedVideoPaysNothingButTheTimerHasRestarted) {
  RewardRig rig({"Reward_Gift_Timer", ""});
  rig.ads->set_video_end(VideoEnd::closed);
  rig.click();
  rig.frame();
  EXPECT_EQ(rig.log.take_new(), kGiftAsks);
  EXPECT_FALSE(rig.settings.find("SavedCash").has_value());
  rig.clock.shift_local(kTicksPerSecond);
  rig.click();
  EXPECT_EQ(rig.log.take_new(), (Lines{"Reward_Gift Clicked -> Time Expired: False", "Wait03:59:59"}));
  EXPECT_EQ(rig.ads->count(AdRequest::rewarded), 1U);
}

TEST(TimedGift, AGiftOfAnUnloadedSceneIsNotCalled) {
  RewardRig rig({"Reward_Gift_Timer", ""});
  // The layout has to change before the load, because the rig builds the new scene from it. The
  // new scene holds no gift, while the timer outlives the old one.
  rig.layout = {"Reward1000Coin", ""};
  rig.engine.load_scene_now(0);
  rig.frame();
  // Confirms that the wait is over, so the next click is one that would have reached the gift had
  // it still been loaded.
  EXPECT_EQ(rig.timer->remaining(TimerId::Reward_Gift), 0);
  rig.timer->click(TimerId::Reward_Gift);
  rig.frame();
  EXPECT_TRUE(rig.log.lines().empty());
  EXPECT_EQ(rig.ads->count(AdRequest::rewarded), 0U);
  EXPECT_EQ(rig.timer->remaining(TimerId::Reward_Gift), kGiftInterval) << "restarted all the same";
}

}  // namespace
}  // namespace fl::test
