/*
 * Checks the simulated advert package against a real engine with a simulated clock: when a
 * rewarded video is answered, with what value, and what is recorded. A watcher component asks for
 * a video and hands over a weak callback; the answer comes back when the package is updated in a
 * later frame, so a test has to run a frame between asking and checking. Requests are recorded
 * even when nothing is shown, which keeps the record separate from what a player sees.
 */
#include "platform/ads/simulated_ads.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/settings/memory_settings.hpp"

namespace fl {
namespace {

// Asks for videos and notes every answer; optionally asks again from inside a frame
// or from inside its own callback.
class VideoWatcher : public Component {
 public:
  std::vector<bool> answers;
  bool ask_in_frame = false;
  bool ask_again_in_callback = false;
  // VideoWatcher is registered without fields, so the reference gets here the name that the log
  // line reports. It is never bound, and using it raises the missing reference.
  Ref<Object> missing{"missing"};
  bool touch_missing = false;

  Ads* target = nullptr;  // the engine's package when null

  void ask() {
    Ads& ads = target != nullptr ? *target : ads_package(engine());
    // The callback refers to this component weakly, so the request may outlive the watcher; the
    // answer is then dropped instead of delivered.
    ads.show_rewarded_video(VideoCallback::to<&VideoWatcher::answered>(*this));
  }
  void on_frame() {
    if (ask_in_frame) {
      // Cleared before asking, so setting the flag gives one request and not one per frame.
      ask_in_frame = false;
      ask();
    }
  }

 private:
  // The answer is noted before the missing reference is used, because that use ends the call. This
  // is how a test can see that a callback arrived even though it failed, and it also means that no
  // new video is asked for in that case.
  void answered(bool completed) {
    answers.push_back(completed);
    if (touch_missing) missing->hide();
    if (ask_again_in_callback) {
      // Cleared before asking, otherwise each answer would bring another request and the chain
      // would not end.
      ask_again_in_callback = false;
      ask();
    }
  }
};

class SimulatedAdsTest : public ::testing::Test {
 protected:
  // The order matters: the type is registered before its slot is used to add the component, and
  // the package is installed before anything asks for it. The frame at the end starts the watcher,
  // so tests begin with a running component.
  SimulatedAdsTest() {
    registry().add<VideoWatcher>("VideoWatcher");
    engine.add_package(std::make_unique<SimulatedAds>(engine));
    ads = engine.find_package<SimulatedAds>();
    auto scene = std::make_unique<Scene>("ads", 0);
    Object& o = scene->add_object("Watcher", nullptr, true);
    o.add_component(TypeSlot<VideoWatcher>::get());
    engine.adopt_scene(std::move(scene));
    watcher = engine.scene()->find("Watcher")->component<VideoWatcher>();
    engine.run_frame();  // started
  }

  // Members are built in the order they are declared, so the clock, settings and log must stand
  // before the engine that is constructed from them.
  SimClock clock;
  MemorySettings settings;
  Log log;
  Engine engine{clock, settings, log};
  SimulatedAds* ads = nullptr;
  VideoWatcher* watcher = nullptr;
};

TEST_F(SimulatedAdsTest, AVideoEndsOnceAtTheUpdateOfTheNextFrameEvenWithAFrameStepOfZero) {
  ads->initialise();
  watcher->ask();
  EXPECT_EQ(ads->videos_playing(), 1U);
  EXPECT_TRUE(watcher->answers.empty());  // not during the request
  engine.run_frame();                     // the clock never moves
  EXPECT_EQ(watcher->answers, std::vector<bool>{true});
  engine.run_frame();
  engine.run_frame();
  EXPECT_EQ(watcher->answers, std::vector<bool>{true});
  EXPECT_EQ(ads->videos_playing(), 0U);
}

// The request is made from on_frame, and that same frame must not answer it: the list is still
// empty after the first run and holds one answer after the second.
TEST_F(SimulatedAdsTest, AVideoAskedForDuringAFrameEndsInTheFrameAfter) {
  ads->initialise();
  watcher->ask_in_frame = true;
  engine.run_frame();
  EXPECT_TRUE(watcher->answers.empty());
  engine.run_frame();
  EXPECT_EQ(watcher->answers, std::vector<bool>{true});
}

TEST_F(SimulatedAdsTest, AVideoAskedForInsideACallbackEndsInALaterFrame) {
  ads->initialise();
  watcher->ask_again_in_callback = true;
  watcher->ask();
  engine.run_frame();
  EXPECT_EQ(watcher->answers, std::vector<bool>{true});
  engine.run_frame();
  EXPECT_EQ(watcher->answers, (std::vector<bool>{true, true}));
}

// Closed and failed both answer false, while an unavailable video or a package that was not
// initialised gives no answer at all. A caller therefore cannot count on being called back.
TEST_F(SimulatedAdsTest, HowAVideoEndsDecidesItsAnswer) {
  struct Case {
    bool initialise;
    VideoEnd end;
    std::vector<bool> answers;
  };
  const std::vector<Case> cases{
      {true, VideoEnd::complete, {true}}, {true, VideoEnd::closed, {false}}, {true, VideoEnd::failed, {false}},
      {true, VideoEnd::unavailable, {}}, {false, VideoEnd::complete, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(name(c.end)) + (c.initialise ? "" : ", not initialised"));
    SimulatedAds fresh(engine);  // updated by hand: the engine has its own
    if (c.initialise) fresh.initialise();
    fresh.set_video_end(c.end);
    watcher->answers.clear();
    // The package lives for one pass of the loop, so the watcher has to be pointed at the new one
    // before it asks.
    watcher->target = &fresh;
    watcher->ask();
    // Three rounds are more than a video needs, so a second answer or a late one would show up in
    // the comparison.
    for (int i = 0; i < 3; ++i) {
      engine.run_frame();
      fresh.update(engine);
    }
    EXPECT_EQ(watcher->answers, c.answers);
    EXPECT_EQ(fresh.count(AdRequest::rewarded), 1U);  // recorded whether served or not
  }
}

TEST_F(SimulatedAdsTest, ACallbackWhoseComponentIsGoneIsDropped) {
  ads->initialise();
  watcher->ask();
  // The scene is replaced between the request and the frame that would answer it, so the video
  // ends with no owner to tell: it counts as dropped and not as completed.
  engine.adopt_scene(std::make_unique<Scene>("next", 1));  // the watcher is destroyed
  engine.run_frame();
  EXPECT_EQ(ads->videos().dropped, 1U);
  EXPECT_EQ(ads->videos().completed, 0U);
}

TEST_F(SimulatedAdsTest, AMissingReferenceInACallbackEndsThatCallOnly) {
  ads->initialise();
  watcher->touch_missing = true;
  watcher->ask();
  watcher->ask();
  engine.run_frame();
  EXPECT_EQ(watcher->answers, (std::vector<bool>{true, true}));  // the second still came
  EXPECT_EQ(log.count("missing reference in VideoWatcher on Watcher: missing is not set"), 2U);
}

TEST_F(SimulatedAdsTest, VideosPlayWhileAdvertsAreNotAllowedButOtherAdvertsDoNot) {
  ads->initialise();
  ads->set_adverts_allowed(false);
  EXPECT_FALSE(ads->adverts_allowed());
  ads->show_banner(BannerPosition::top, BannerType::smart);
  ads->show_mrec(MrecPosition::bottom_left);
  ads->show_interstitial();
  ads->show_app_open();
  watcher->ask();
  engine.run_frame();
  EXPECT_FALSE(ads->banner_shown());
  EXPECT_FALSE(ads->mrec_shown());
  EXPECT_EQ(ads->interstitials_shown(), 0U);
  EXPECT_EQ(ads->app_opens_shown(), 0U);
  EXPECT_EQ(watcher->answers, std::vector<bool>{true});
}

// Showing and recording are checked side by side. The first smart banner comes before initialising
// and is not shown, yet it counts: banner_smart_top stands at 2 with only one of them seen. A
// second banner replaces the type of the first without a hide between them.
TEST_F(SimulatedAdsTest, KeepsWhatAPlayerSeesAndEveryRequestInOrder) {
  ads->show_banner(BannerPosition::top, BannerType::smart);  // before initialising: not shown
  EXPECT_FALSE(ads->banner_shown());
  ads->initialise();
  ads->show_banner(BannerPosition::top, BannerType::standard);
  EXPECT_TRUE(ads->banner_shown());
  EXPECT_EQ(ads->banner_type(), BannerType::standard);
  ads->show_banner(BannerPosition::top, BannerType::smart);
  EXPECT_EQ(ads->banner_type(), BannerType::smart);
  ads->hide_banner();
  EXPECT_FALSE(ads->banner_shown());
  ads->show_mrec(MrecPosition::bottom_left);
  EXPECT_TRUE(ads->mrec_shown());
  ads->hide_mrec();
  EXPECT_FALSE(ads->mrec_shown());
  ads->show_interstitial();
  ads->show_interstitial();
  ads->show_app_open();
  EXPECT_EQ(ads->interstitials_shown(), 2U);
  EXPECT_EQ(ads->app_opens_shown(), 1U);

  std::vector<AdRequest> kinds;
  for (const AdRecord& r : ads->requests()) kinds.push_back(r.kind);
  EXPECT_EQ(kinds, (std::vector<AdRequest>{AdRequest::banner_smart_top, AdRequest::initialise,
                                           AdRequest::banner_standard_top, AdRequest::banner_smart_top,
                                           AdRequest::hide_banner, AdRequest::mrec_bottom_left, AdRequest::hide_mrec,
                                           AdRequest::interstitial, AdRequest::interstitial, AdRequest::app_open}));
  EXPECT_EQ(ads->count(AdRequest::banner_smart_top), 2U);
  EXPECT_EQ(ads->count(AdRequest::rewarded), 0U);
}

// Stands outside the fixture because that one installs a package. The lookup throws instead of
// returning null, so callers need no null check.
TEST(AdsPackage, WithNoneInstalledALookUpIsAMissingReference) {
  SimClock clock;
  MemorySettings settings;
  Log log;
  Engine engine(clock, settings, log);
  EXPECT_THROW(ads_package(engine), MissingReference);
}

TEST(AdsPackage, RequestNamesRoundTrip) {
  for (std::string_view n : kAdRequestNames) {
    auto kind = parse_ad_request(n);
    ASSERT_TRUE(kind.has_value()) << n;
    EXPECT_EQ(name(*kind), n);
  }
  // A banner request is named in full, with type and position as in banner_smart_top; the bare
  // word is refused instead of being given a default.
  EXPECT_FALSE(parse_ad_request("banner").has_value());
  for (std::string_view n : {"complete", "closed", "failed", "unavailable"}) {
    auto end = parse_video_end(n);
    ASSERT_TRUE(end.has_value()) << n;
    EXPECT_EQ(name(*end), n);
  }
  EXPECT_FALSE(parse_video_end("done").has_value());
}

}  // namespace
}  // namespace fl
