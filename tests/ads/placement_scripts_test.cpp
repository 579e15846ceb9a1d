/*
 * Checks which advert requests the small scene scripts make, when they make them, and under which
 * names the registry lists the classes. A case builds a fresh NetFixture, adds the component by
 * its registered name, enters the scene and runs frames; the simulated ads package records the
 * requests that the test then compares. Frame lengths and the time scale are set by hand, so a
 * wait ends on a known frame. The last test runs no frames and reads only the type descriptions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ad_checknet.hpp"
#include "ads/net_fixture.hpp"
#include "platform/engine/type_registry.hpp"

namespace fl::test {
namespace {

using R = AdRequest;
using Lines = std::vector<std::string>;

// Requests and log lines are compared whole and in order, so an extra, missing or swapped entry
// fails a case. The operation is called after the frames, so its request comes last: AutoBanner
// asks once by itself and once more through on_start, which makes two. The ButtonActive_Ads rows
// expect the operation's request alone, which also shows that the script asks for nothing by
// itself.
TEST(PlacementScripts, EachMakesItsRequestsWithExactlyItsLogLines) {
  struct Case {
    const char* type;
    const char* operation;  // null: what the script does before its first frame
    std::vector<R> requests;
    Lines log;
  };
  const std::vector<Case> cases = {
      {"AutoBanner", nullptr, {R::banner_smart_top}, {"Auto_Banner"}},
      {"AutoBanner", "on_start", {R::banner_smart_top, R::banner_smart_top}, {"Auto_Banner", "Auto_Banner"}},
      {"Auto_MRec", nullptr, {R::mrec_bottom_left}, {}},
      {"Auto_MRec_Wait", nullptr, {R::hide_mrec, R::mrec_bottom_left}, {}},
      {"Auto_Popup", nullptr, {R::interstitial}, {"Auto_Popup"}},
      {"Auto_Popup_Wait", nullptr, {R::interstitial}, {}},
      {"HideBanner", nullptr, {R::hide_banner}, {"HideBanner"}},
      {"HideMRec", nullptr, {R::hide_mrec}, {}},
      {"ButtonActive_Ads", "PopupButton", {R::interstitial}, {"Button_Popup"}},
      {"ButtonActive_Ads", "BannerTop", {R::banner_standard_top}, {}},
      {"ButtonActive_Ads", "BannerSamrtTop", {R::banner_smart_top}, {}},
      {"ButtonActive_Ads", "MRecButton", {R::mrec_bottom_left}, {}},
      {"ButtonActive_Ads", "Hide_Banner", {R::hide_banner}, {"HideBanner"}},
      {"ButtonActive_Ads", "Hide_MRec", {R::hide_mrec}, {"HideMRec"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + (c.operation != nullptr ? c.operation : "first frame"));
    NetFixture f;
    const TypeInfo* type = registry().find(c.type);
    ASSERT_NE(type, nullptr);
    Component& script = f.object("Script").add_component(*type);
    f.enter();
    f.frames(20, 0.05);  // 1 s: past every wait
    if (c.operation != nullptr) {
      const OperationInfo* op = type->find_operation(c.operation);
      ASSERT_NE(op, nullptr);
      op->call(script);
    }
    EXPECT_EQ(f.requests(), c.requests);
    EXPECT_EQ(f.log.lines(), c.log);
    // A placement script asks for its advert without probing the connection first.
    EXPECT_EQ(f.web->requests_made(), 0U);
  }
}

// Waits of game time: none of them moves while the time scale is 0, and each ends
// exactly its length of running game time later.
TEST(PlacementScripts, WaitsStandStillAtTimeScaleZeroAndEndAfterTheirGameTime) {
  struct Case {
    const char* what;
    const char* type;
    // Null for a script that needs no setting up. A row that sets it must name AD_CHecknet as its
    // type, because the loop and the lambdas cast the component to that class unchecked.
    void (*flags)(Component&);
    // The wait's length in frames of 0.05 s: 2 is 0.1 s, 4 is 0.2 s and 10 is 0.5 s.
    int frames_of_50ms;
    R request;
  };
  const std::vector<Case> cases = {
      {"Auto_MRec_Wait", "Auto_MRec_Wait", nullptr, 2, R::mrec_bottom_left},
      {"Auto_Popup_Wait", "Auto_Popup_Wait", nullptr, 10, R::interstitial},
      {"AD_CHecknet medium rectangle", "AD_CHecknet",
       [](Component& c) { static_cast<AD_CHecknet&>(c).wait_Auton_SH_MRec = true; }, 2, R::mrec_bottom_left},
      {"AD_CHecknet banner", "AD_CHecknet",
       [](Component& c) { static_cast<AD_CHecknet&>(c).wait_Auto_Show_Banner = true; }, 4, R::banner_smart_top},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NetFixture f;
    Object& o = f.object("Script");
    Component& script = o.add_component(*registry().find(c.type));
    if (c.flags != nullptr) {
      // Set before the scene is entered, as are the flags, so that both are in place when the
      // component starts.
      static_cast<AD_CHecknet&>(script).UINet = f.object("Offline", nullptr, false).ref();
      c.flags(script);
    }
    f.enter();
    // These frames are of 0 s, so they start the wait without using up any of it.
    f.settle();  // the first frame, and the probe's answer where there is one
    f.engine.time().set_scale(0.0);
    // Counts the awaited kind only: Auto_MRec_Wait also makes a hide_mrec request, which must not
    // be taken for the end of its wait.
    auto made = [&] {
      std::size_t n = 0;
      for (R r : f.requests()) n += r == c.request ? 1U : 0U;
      return n;
    };
    // Thirty seconds of frames at scale 0. The longest wait here is 0.5 s, so a wait that ran on
    // unscaled time would have ended long before.
    f.frames(30, 1.0);
    EXPECT_EQ(made(), 0U);
    f.engine.time().set_scale(1.0);
    // One frame short of the end: for Auto_Popup_Wait 9 frames, or 0.45 s of 0.5 s. The single
    // frame after it must bring the request, which pins the length from both sides.
    f.frames(c.frames_of_50ms - 1, 0.05);
    EXPECT_EQ(made(), 0U);
    f.frame(0.05);
    EXPECT_EQ(made(), 1U);
  }
}

// The names are compared letter for letter and in order of registration, odd spellings such as
// "TryAgin" and "Button_Show_Poppu" included. Correcting a spelling or reordering the entries on
// one side alone fails here.
TEST(ProbeRegistry, ClassesFieldsOperationsAndRoutinesGoByTheGamesNames) {
  struct Case {
    const char* type;
    std::vector<std::string> fields;
    std::vector<std::string> operations;
    std::vector<std::string> routines;
  };
  const std::vector<Case> cases = {
      {"AD_CHecknet",
       {"UINet", "Auto_Banner", "Auto_Popup", "Auto_MRec", "Auto_Hide_Banner", "Auto_Hide_MRec", "wait_Auton_SH_MRec",
        "wait_Auto_Show_Banner"},
       {"TryAgin", "Button_Show_Poppu", "Button_Show_Banner", "Button_Show_MRec", "Button_Hide_Banner",
        "Button_Hide_MRec"},
       {"CheckInternetConnection", "HideNShowMRec", "HideNShowBanner"}},
      {"CheckInternet", {"UI_CheckNet", "tryAgainButton"}, {"TryAgin"}, {"CheckInternetConnection"}},
      {"Timer_CheckNet", {"timeValue", "timerText", "UINet"}, {"TryAgin"}, {"CheckInternetConnection"}},
      {"Auto_MRec_Wait", {}, {}, {"HideNShowMRec"}},
      {"Auto_Popup_Wait", {}, {}, {"ShowInter"}},
  };
  NetFixture f;  // registers everything
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const TypeInfo* type = registry().find(c.type);
    ASSERT_NE(type, nullptr);
    std::vector<std::string> fields, operations, routines;
    for (const FieldInfo& x : type->fields) fields.push_back(x.name);
    for (const OperationInfo& x : type->operations) operations.push_back(x.name);
    for (const RoutineInfo& x : type->routines) routines.push_back(x.name);
    EXPECT_EQ(fields, c.fields);
    EXPECT_EQ(operations, c.operations);
    EXPECT_EQ(routines, c.routines);
  }
}

}  // namespace
}  // namespace fl::test
