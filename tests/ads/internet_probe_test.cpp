/*
 * Drives AD_CHecknet and CheckInternet against local servers that answer well, answer badly or
 * never answer. A test sets ProbeAddress::url, enters the scene to start the first probe, and lets
 * frames run until the answer has been handled; TryAgin starts further probes. The outcome is read
 * from the offline panel, the time scale, the log and the recorded advert requests. The address is
 * shared static state, so it must be set before the probe that is meant to use it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/ad_checknet.hpp"
#include "ads/check_internet.hpp"
#include "ads/net_fixture.hpp"
#include "ads/probe_address.hpp"
#include "platform/ui/button.hpp"

namespace fl::test {
namespace {

using R = AdRequest;
using Lines = std::vector<std::string>;

// Both pointers stay null until build() is called, so the CheckInternet tests, which make their
// own objects, must not use them. Flags are set between build() and enter(), before the first
// probe can act on them.
struct CheckNetTest : ::testing::Test, NetFixture {
  Object* panel = nullptr;
  AD_CHecknet* check = nullptr;

  // An AD_CHecknet with its offline panel (hidden at first), not yet entered.
  AD_CHecknet& build() {
    Object& o = object("Net");
    panel = &object("Offline", nullptr, false);
    check = &add<AD_CHecknet>(o);
    check->UINet = panel->ref();
    return *check;
  }
};

// An AD_CHecknet and its offline panel, hidden at first.
AD_CHecknet& add_probe(NetFixture& f, Object*& panel) {
  panel = &f.object("Offline", nullptr, false);
  auto& probe = f.add<AD_CHecknet>(f.object("Net"));
  probe.UINet = panel->ref();
  return probe;
}

TEST(CheckNetOutcomes, EachAnswerOfTheServerDecidesPanelTimeScaleLogAndAdverts) {
  LoopbackServer http;
  RawServer reset(RawServer::Reply::reset);
  RawServer not_http(RawServer::Reply::not_http);
  RawServer silent(RawServer::Reply::silent);
  const std::string refused = "http://127.0.0.1:" + std::to_string(refused_port()) + "/";
  struct Case {
    const char* what;
    std::string url;
    bool answered;  // false: the request never completes
    bool panel;
    double scale;
    Lines log;
    std::vector<R> adverts;
  };
  // A failed probe gives the same result whatever the cause: an error status, a refused or reset
  // connection, or a reply that is not HTTP.
  const Lines offline{"ShowAds", "Not_Internet"};
  const std::vector<Case> cases = {
      {"200", http.url("/ok"), true, false, 1.0, {"ShowAds", "Internet_OK", "Show_Banner"}, {R::banner_smart_top}},
      {"404", http.url("/missing"), true, true, 0.0, offline, {}},
      {"500", http.url("/broken"), true, true, 0.0, offline, {}},
      {"refused", refused, true, true, 0.0, offline, {}},
      {"reset", reset.url(), true, true, 0.0, offline, {}},
      {"not HTTP", not_http.url(), true, true, 0.0, offline, {}},
      // No time limit: panel and time scale keep what they had.
      {"no answer", silent.url(), false, false, 0.5, {"ShowAds"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NetFixture f;
    ProbeAddress::url = c.url;
    Object* panel_object = nullptr;
    // With the banner flag set in every row, the empty advert lists prove that a failed or
    // unanswered probe makes no request.
    add_probe(f, panel_object).Auto_Banner = true;
    // Neither 0 nor 1, so both outcomes show as a change and the unanswered row can show that
    // nothing was written.
    f.engine.time().set_scale(0.5);
    f.enter();
    if (c.answered) {
      f.settle();
    } else {
      // No answer will come to settle on. The request must first have reached the server, and then
      // 20 more frames show that nothing follows from it.
      f.frames_until([&] { return silent.requests() == 1; });
      f.frames(20);
    }
    EXPECT_EQ(panel_object->active_self(), c.panel);
    EXPECT_EQ(f.time_scale(), c.scale);
    EXPECT_EQ(f.log.lines(), c.log);
    EXPECT_EQ(f.requests(), c.adverts);
    EXPECT_EQ(f.web->requests_made(), 1U);
  }
}

TEST_F(CheckNetTest, AHungProbeEndsWithItsSceneAndLeavesNothingInFlight) {
  RawServer silent(RawServer::Reply::silent);
  ProbeAddress::url = silent.url();
  build();
  enter();
  frames_until([&] { return silent.requests() == 1; });
  EXPECT_EQ(web->in_flight(), 1U);
  EXPECT_EQ(engine.running_routines(), 1U);
  // Adopting another scene must end the waiting routine and its web request together, at once and
  // without a further frame.
  engine.adopt_scene(std::make_unique<Scene>("Next", 1));
  EXPECT_EQ(web->in_flight(), 0U);
  EXPECT_EQ(engine.running_routines(), 0U);
  frames(3);
  EXPECT_EQ(log.lines(), (Lines{"ShowAds"}));
}

TEST(CheckNetOverlap, OverlappingProbesActInTheOrderTheyCompleteAndTheLastDecides) {
  struct Case {
    const char* first;  // started before its first frame
    const char* second;  // started by TryAgin, ends first
    bool panel;
    double scale;
    Lines log;
  };
  // In the first row "/ok" ends first, hiding the panel and setting the scale to 1; the slow
  // failure then shows the panel and sets 0. The second row is the reverse. "ShowAds" appears once
  // because TryAgin does not log it.
  const std::vector<Case> cases = {
      {"/slow/500/300", "/ok", true, 0.0, {"ShowAds", "Internet_OK", "Not_Internet"}},
      {"/slow/200/300", "/missing", false, 1.0, {"ShowAds", "Not_Internet", "Internet_OK"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    NetFixture f;
    Object* panel_object = nullptr;
    auto& probe = add_probe(f, panel_object);
    ProbeAddress::url = f.http.url(c.first);
    f.enter();
    f.frame();
    // The first probe has already started with the slow address, so this change affects only the
    // one TryAgin starts.
    ProbeAddress::url = f.http.url(c.second);
    probe.TryAgin();
    EXPECT_EQ(f.web->in_flight(), 2U);
    f.settle();
    EXPECT_EQ(panel_object->active_self(), c.panel);
    EXPECT_EQ(f.time_scale(), c.scale);
    EXPECT_EQ(f.log.lines(), c.log);
  }
}

TEST(CheckNetActions, AGoodProbeMakesTheFlaggedAdvertActionsInTheirOrder) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*flags)(AD_CHecknet&);
    std::vector<R> at_once;
    Lines log_at_once;
    std::vector<R> later;  // after the 0.1 s and 0.2 s waits
    Lines log_later;
  };
  // The two wait flags hide their advert at once and show it again later. With every flag set,
  // five actions are logged and two more hides follow without a log line, which is why seven
  // requests stand beside five lines. The MRec then returns after 0.1 s and the banner after 0.2
  // s.
  const std::vector<Case> cases = {
      {"no flag", [](AD_CHecknet&) {}, {}, {}, {}, {}},
      {"banner shown and hidden in one frame",
       [](AD_CHecknet& c) { c.Auto_Banner = c.Auto_Hide_Banner = true; },
       {R::banner_smart_top, R::hide_banner},
       {"Show_Banner", "Hide_Banner"},
       {},
       {}},
      {"and hidden once more, then a smart banner 0.2 s later",
       [](AD_CHecknet& c) { c.Auto_Banner = c.Auto_Hide_Banner = c.wait_Auto_Show_Banner = true; },
       {R::banner_smart_top, R::hide_banner, R::hide_banner},
       {"Show_Banner", "Hide_Banner"},
       {R::banner_smart_top},
       {"SH_Banner"}},
      {"every flag",
       [](AD_CHecknet& c) {
         c.Auto_Banner = c.Auto_Popup = c.Auto_MRec = c.Auto_Hide_Banner = c.Auto_Hide_MRec = true;
         c.wait_Auton_SH_MRec = c.wait_Auto_Show_Banner = true;
       },
       {R::banner_smart_top, R::interstitial, R::mrec_bottom_left, R::hide_banner, R::hide_mrec, R::hide_mrec,
        R::hide_banner},
       {"Show_Banner", "Show_Popup", "Show_Mrec", "Hide_Banner", "Hide_MRec"},
       {R::mrec_bottom_left, R::banner_smart_top},
       {"SH_MRec", "SH_Banner"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NetFixture f;
    Object* panel_object = nullptr;
    c.flags(add_probe(f, panel_object));
    f.enter();
    f.settle();
    Lines want{"ShowAds", "Internet_OK"};
    want.insert(want.end(), c.log_at_once.begin(), c.log_at_once.end());
    EXPECT_EQ(f.requests(), c.at_once);
    EXPECT_EQ(f.log.lines(), want);
    // Five frames of 0.05 s make 0.25 s, enough to pass both waits.
    f.frames(5, 0.05);
    std::vector<R> all = c.at_once;
    all.insert(all.end(), c.later.begin(), c.later.end());
    want.insert(want.end(), c.log_later.begin(), c.log_later.end());
    EXPECT_EQ(f.requests(), all);
    EXPECT_EQ(f.log.lines(), want);
  }
}

TEST_F(CheckNetTest, AfterAFailedProbeTryAginProbesAgainAndEachGoodProbeRepeatsTheActions) {
  build().Auto_Popup = true;
  ProbeAddress::url = http.url("/broken");
  enter();
  settle();
  EXPECT_TRUE(panel->active_self());
  EXPECT_EQ(time_scale(), 0.0);
  EXPECT_TRUE(requests().empty());

  // Game time stands still, and the probe still completes: it waits in real time.
  ProbeAddress::url = http.url("/ok");
  check->TryAgin();
  settle(1.0);
  EXPECT_FALSE(panel->active_self());
  EXPECT_EQ(time_scale(), 1.0);
  check->TryAgin();
  settle();
  // Three probes but two interstitials: the failed one asked for nothing, and each good one
  // repeated the flagged action.
  EXPECT_EQ(requests(), (std::vector<R>{R::interstitial, R::interstitial}));
  EXPECT_EQ(log.lines(),
            (Lines{"ShowAds", "Not_Internet", "Internet_OK", "Show_Popup", "Internet_OK", "Show_Popup"}));
  EXPECT_EQ(web->requests_made(), 3U);
}

TEST_F(CheckNetTest, WhenAdvertsAreNotAllowedNothingHappensUntilAButtonIsPressed) {
  build().Auto_MRec = true;
  ads->set_adverts_allowed(false);
  engine.time().set_scale(0.5);
  enter();
  frames(5, 0.1);
  EXPECT_EQ(web->requests_made(), 0U);
  EXPECT_FALSE(panel->active_self());
  EXPECT_EQ(time_scale(), 0.5);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_TRUE(requests().empty());

  // The buttons consult neither the gate nor the flags; TryAgin probes without the gate.
  check->Button_Show_Poppu();
  check->Button_Show_Banner();
  check->Button_Hide_Banner();
  check->Button_Show_MRec();
  check->Button_Hide_MRec();
  EXPECT_TRUE(log.lines().empty());
  check->TryAgin();
  settle();
  // The first five are the buttons in the order pressed, none of them logged. The last comes from
  // the probe, whose good answer acts on Auto_MRec although adverts are still not allowed.
  EXPECT_EQ(requests(), (std::vector<R>{R::interstitial, R::banner_smart_top, R::hide_banner, R::mrec_bottom_left,
                                        R::hide_mrec, R::mrec_bottom_left}));
  EXPECT_EQ(log.lines(), (Lines{"Internet_OK", "Show_Mrec"}));
}

TEST_F(CheckNetTest, CheckInternetShowsAndHidesItsPanelAndRetryButtonTogether) {
  Object& o = object("Net");
  Object& offline = object("Offline", nullptr, false);
  Object& retry = object("Retry", nullptr, false);
  add<Button>(retry);
  auto& check_internet = add<CheckInternet>(o);
  check_internet.UI_CheckNet = offline.ref();
  check_internet.tryAgainButton = retry.get<Button>();
  ProbeAddress::url = http.url("/missing");
  enter();
  settle();
  EXPECT_TRUE(offline.active_self());
  EXPECT_TRUE(retry.active_self());
  EXPECT_EQ(time_scale(), 0.0);

  ProbeAddress::url = http.url("/ok");
  check_internet.TryAgin();
  settle();
  EXPECT_FALSE(offline.active_self());
  EXPECT_FALSE(retry.active_self());
  EXPECT_EQ(time_scale(), 1.0);
  // CheckInternet logs only the results, with no "ShowAds" line before them.
  EXPECT_EQ(log.lines(), (Lines{"Not_Internet", "Internet_OK"}));
}

// tryAgainButton is left unset on purpose. The panel is already shown when the probe breaks off,
// while the scale keeps its 1.0. The error is the only line in the log, so "Not_Internet" would
// also have come after the button.
TEST_F(CheckNetTest, AMissingRetryButtonStopsTheProbeAfterThePanelAndBeforeTheTimeScale) {
  Object& offline = object("Offline", nullptr, false);
  auto& check_internet = add<CheckInternet>(object("Net"));
  check_internet.UI_CheckNet = offline.ref();
  ProbeAddress::url = http.url("/missing");
  enter();
  settle();
  EXPECT_TRUE(offline.active_self());
  EXPECT_EQ(time_scale(), 1.0);
  ASSERT_EQ(log.lines().size(), 1U);
  EXPECT_NE(log.lines()[0].find("tryAgainButton is not set"), std::string::npos) << log.lines()[0];
}

}  // namespace
}  // namespace fl::test
