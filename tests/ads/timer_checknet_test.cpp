/*
 * Checks the text of a net countdown and the component that runs it down, probes the internet once
 * it has run out and starts again from 30. The text is tested as a plain function over a table.
 * The component runs in a small scene set up by build(): frames feed it game time, and settle()
 * lets the answers to its probes arrive before the panel or the log is read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ads/net_countdown.hpp"
#include "ads/net_fixture.hpp"
#include "ads/probe_address.hpp"
#include "ads/timer_checknet.hpp"
#include "platform/ui/label.hpp"

namespace fl::test {
namespace {

TEST(NetCountdownText, ShowsMinutesAndSecondsOneSecondUpAndNeverHours) {
  struct Case {
    float seconds;
    const char* shown;
  };
  // Above zero the whole seconds are raised by one before they are split: 30.0 gives 31 and 00:31,
  // 3599.5 gives 3600 and 60:00. Zero and below stay at 00:00.
  const std::vector<Case> cases = {
      {89.98F, "01:30"},  {59.5F, "01:00"},   {30.0F, "00:31"},  {0.4F, "00:01"},
      {0.0F, "00:00"},    {-0.0F, "00:00"},   {-12.5F, "00:00"}, {3599.5F, "60:00"},
      {599.0F, "10:00"},  {6000.0F, "100:01"},
      // Whatever a scene gives: held within the int32 range, never undefined.
      {std::numeric_limits<float>::quiet_NaN(), "00:00"},
      {std::numeric_limits<float>::infinity(), "2147483647:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NetCountdownText(c.seconds).view(), c.shown) << c.seconds;
  }
}

struct TimerTest : ::testing::Test, NetFixture {
  Timer_CheckNet* timer = nullptr;
  Label* label = nullptr;
  Object* panel = nullptr;

  void build(float time_value) {
    Object& o = object("Net");
    label = &add<Label>(object("Countdown", &o));
    panel = &object("Offline", nullptr, false);
    timer = &add<Timer_CheckNet>(o);
    timer->timerText = label->self<Label>();
    timer->UINet = panel->ref();
    timer->timeValue = time_value;
    enter();
  }
};

TEST_F(TimerTest, CountsDownInGameTimeAndProbesEachTimeItHasRunOut) {
  build(Timer_CheckNet().timeValue);
  EXPECT_EQ(timer->timeValue, 90.0F);
  // 90 frames bring 90.0 to 0 without a probe; the frame after finds it run out, probes and
  // restarts at 30, shown as 00:31.
  frames(90, 1.0);
  EXPECT_EQ(label->text, "00:00");
  EXPECT_EQ(web->requests_made(), 0U);
  frame(1.0);
  EXPECT_EQ(web->requests_made(), 1U);
  EXPECT_EQ(label->text, "00:31");
  EXPECT_EQ(timer->timeValue, 30.0F);
  // TryAgin probes at once and leaves the countdown alone.
  timer->TryAgin();
  EXPECT_EQ(web->requests_made(), 2U);
  EXPECT_EQ(timer->timeValue, 30.0F);
  settle();
  frames(31, 1.0);
  frame(1.0);
  EXPECT_EQ(web->requests_made(), 3U);
  // The third probe has been sent but not settled, so two answers are logged.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"Internet_OK", "Internet_OK"}));
}

TEST_F(TimerTest, OfflineTheCountdownStandsStillUntilAGoodProbeLetsTimeRun) {
  ProbeAddress::url = "http://127.0.0.1:" + std::to_string(refused_port()) + "/";
  build(0.0F);  // a scene may start it at 0: the first frame probes
  settle();
  EXPECT_EQ(web->requests_made(), 1U);
  EXPECT_TRUE(panel->active_self());
  EXPECT_EQ(time_scale(), 0.0);
  // At time scale 0 these 100 frames add no game time, so the 30 s cannot run out and no second
  // probe is sent.
  frames(100, 1.0);
  EXPECT_EQ(label->text, "00:31");
  EXPECT_EQ(web->requests_made(), 1U);

  ProbeAddress::url = http.url("/ok");
  timer->TryAgin();
  settle(1.0);  // frames of 1 s while the answer comes: game time stands still until it does
  EXPECT_EQ(label->text, "00:31");
  EXPECT_FALSE(panel->active_self());
  frames(2, 1.0);
  EXPECT_LT(timer->timeValue, 30.0F);
  // 30 less 2 s is 28, shown one second up.
  EXPECT_EQ(label->text, "00:29");
}

}  // namespace
}  // namespace fl::test
