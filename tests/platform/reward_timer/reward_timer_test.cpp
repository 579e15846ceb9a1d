/*
 * Runs the reward timer package inside a real engine with a scene of buttons and a simulated
 * clock. A click enters through Engine::press; the package decides whether the interval has run
 * out, restarts the timer if it has, and then tells the registered listener. The start time is
 * kept as text in Settings under a key for each timer id, so tests read it or plant bad values
 * there. Time is counted in ticks and passes only when a test calls set_local.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine_fixture.hpp"
#include "platform/reward_timer/register.hpp"
#include "platform/reward_timer/reward_timer.hpp"
#include "platform/reward_timer/timer_button.hpp"
#include "platform/settings/sqlite_settings.hpp"
#include "platform/ui/button.hpp"
#include "support/temp_dir.hpp"

namespace fl::test {
namespace {

constexpr Ticks kSecond = kTicksPerSecond;
// The same four hours twice, because remaining answers in ticks while the button is set up in
// seconds.
constexpr Ticks kInterval = 4 * 3600 * kSecond;
constexpr std::int32_t kIntervalSeconds = 4 * 3600;

// Notes every click it hears, with what the package says is left at that moment.
class Listener : public Component {
 public:
  struct Heard {
    TimerId id;
    bool expired;
    Ticks left;
  };
  std::vector<Heard> heard;

  // Goes through engine(), so the tests call it only once the component is in place: enter runs a
  // frame first, and a listener added later goes through create_component first.
  void listen() { reward_timer_package(engine()).set_click_listener(TimerClickListener::to<&Listener::Clicked>(*this)); }

 private:
  void Clicked(TimerId id, bool expired) {
    // Asking inside the callback reveals the order of steps: a timer already restarted reads the
    // whole interval, while one not yet restarted would read 0.
    heard.push_back({id, expired, reward_timer_package(engine()).remaining(id)});
  }
};

// An engine with the timer package and a scene of two timer buttons (ids 0 and 1) and a
// listener. Frames take no time: only the test moves the local clock.
struct TimerRig {
  // The order of these members matters. The reference settings is bound to what owned_settings
  // holds, and engine is built from clock, settings and log, so it comes after them and is
  // destroyed before them. The pointers timer and listener own nothing; listener is replaced by
  // each enter.
  SimClock clock;
  std::unique_ptr<Settings> owned_settings;
  Settings& settings;
  Log log;
  Engine engine;
  RewardTimer* timer = nullptr;
  Listener* listener = nullptr;

  explicit TimerRig(std::unique_ptr<Settings> store = std::make_unique<MemorySettings>())
      : owned_settings(std::move(store)), settings(*owned_settings), engine(clock, settings, log) {
    register_test_components();
    // A static initialiser runs once per process, so building a second rig does not register the
    // types again.
    static const bool registered = [] {
      register_reward_timer(registry());
      registry().add<Listener>("TimerListener");
      return true;
    }();
    (void)registered;
    auto package = std::make_unique<RewardTimer>(engine);
    // The pointer is taken before the move hands the package to the engine.
    timer = package.get();
    engine.add_package(std::move(package));
    enter();
  }

  // A fresh scene: the listener of the scene before, if any, is gone.
  void enter() {
    auto scene = std::make_unique<Scene>("timers", 0);
    for (const char* name : {"Gift", "Other"}) {
      Object& o = scene->add_object(name, nullptr, true);
      o.add_component(TypeSlot<Button>::get());
      auto& b = static_cast<TimerButton&>(o.add_component(TypeSlot<TimerButton>::get()));
      b.buttonID = name[0] == 'G' ? 0 : 1;
      b.intervalSeconds = kIntervalSeconds;
    }
    listener = &static_cast<Listener&>(scene->add_object("Listener", nullptr, true)
                                           .add_component(TypeSlot<Listener>::get()));
    engine.adopt_scene(std::move(scene));
    engine.run_frame();
    listener->listen();
  }

  // The name has to belong to an object in the current scene, because the pointer from find is
  // dereferenced.
  PressResult click(const char* button = "Gift") { return engine.press(*engine.scene()->find(button)); }
  // Reads the store directly instead of asking the package, so it shows what was really written. A
  // missing value, or one that is not text, reads "(none)".
  std::string stored_start(TimerId id = TimerId::Reward_Gift) const {
    const auto v = settings.find(RewardTimer::start_key(id));
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : "(none)";
  }
};

TEST(RewardTimer, DecidesRestartsAndCountsDownOnTheLocalClock) {
  TimerRig rig;
  const Ticks t0 = rig.clock.local_ticks();
  EXPECT_EQ(rig.timer->remaining(TimerId::Reward_Gift), 0) << "never started: run out";

  // The first click finds it run out; the listener hears it after the restart.
  ASSERT_EQ(rig.click(), PressResult::pressed);
  ASSERT_EQ(rig.listener->heard.size(), 1U);
  EXPECT_TRUE(rig.listener->heard[0].expired);
  EXPECT_EQ(rig.listener->heard[0].left, kInterval);
  EXPECT_EQ(rig.stored_start(), std::to_string(t0));

  // Both values are in ticks, and since_start is an offset from the stored start t0: 47.5 seconds
  // in, 14352.5 of the 14400 seconds are left.
  struct Row {
    Ticks since_start;
    Ticks left;
  };
  for (const Row& row : std::vector<Row>{{1, kInterval - 1},
                                         {47 * kSecond + kSecond / 2, kInterval - 47 * kSecond - kSecond / 2},
                                         {kInterval - 1, 1},
                                         {kInterval, 0},
                                         {kInterval + 10 * kSecond, 0},
                                         // set back before the start: the whole interval, never more
                                         {-1, kInterval},
                                         {-kInterval * 3, kInterval}}) {
    rig.clock.set_local(t0 + row.since_start);
    EXPECT_EQ(rig.timer->remaining(TimerId::Reward_Gift), row.left) << row.since_start;
  }

  // Early clicks, also with the clock set back, leave the start where it was.
  for (Ticks since : {-kSecond, Ticks{0}, kInterval - 1}) {
    rig.clock.set_local(t0 + since);
    rig.click();
    EXPECT_FALSE(rig.listener->heard.back().expired) << since;
    EXPECT_EQ(rig.stored_start(), std::to_string(t0));
  }
  // The last pass clicked one tick before the end, which is still early.
  EXPECT_EQ(rig.listener->heard.back().left, 1);

  // On the tick the interval has passed, the click restarts it.
  rig.clock.set_local(t0 + kInterval);
  rig.click();
  EXPECT_TRUE(rig.listener->heard.back().expired);
  EXPECT_EQ(rig.stored_start(), std::to_string(t0 + kInterval));
  EXPECT_EQ(rig.timer->remaining(TimerId::Reward_Gift), kInterval);
}

TEST(RewardTimer, TimersRunApartAndTheListenerGetsEachId) {
  TimerRig rig;
  rig.click("Gift");
  rig.click("Other");
  rig.click("Other");
  ASSERT_EQ(rig.listener->heard.size(), 3U);
  EXPECT_EQ(rig.listener->heard[1].id, TimerId{1});
  // The first click on a timer that never started finds it run out. The clock does not move before
  // the second click, so that one is early.
  EXPECT_TRUE(rig.listener->heard[1].expired);
  EXPECT_FALSE(rig.listener->heard[2].expired);
  // An id without a name of its own is written as its number.
  EXPECT_EQ(timer_id_name(TimerId{1}), "1");
  EXPECT_EQ(timer_id_name(TimerId::Reward_Gift), "Reward_Gift");
  EXPECT_NE(RewardTimer::start_key(TimerId{0}), RewardTimer::start_key(TimerId{1}));
}

TEST(RewardTimer, ALaterListenerReplacesTheEarlierAndAGoneOneIsNotCalled) {
  TimerRig rig;
  Listener* first = rig.listener;
  auto& second = static_cast<Listener&>(rig.engine.scene()->find("Listener")->add_component(TypeSlot<Listener>::get()));
  rig.engine.create_component(second);
  second.listen();
  rig.click();
  EXPECT_TRUE(first->heard.empty());
  EXPECT_EQ(second.heard.size(), 1U);

  // A new scene without a listener of its own: the old one is gone and is skipped, while
  // the click still restarts the timer.
  rig.clock.set_local(rig.clock.local_ticks() + kInterval);
  auto scene = std::make_unique<Scene>("bare", 1);
  Object& o = scene->add_object("Gift", nullptr, true);
  o.add_component(TypeSlot<Button>::get());
  // The buttonID keeps its default, and the check of stored_start below relies on that being
  // Reward_Gift.
  static_cast<TimerButton&>(o.add_component(TypeSlot<TimerButton>::get())).intervalSeconds = kIntervalSeconds;
  // The listeners belonged to the scene replaced here, so first, second and rig.listener must not
  // be used from now on.
  rig.engine.adopt_scene(std::move(scene));
  rig.engine.run_frame();
  EXPECT_EQ(rig.click(), PressResult::pressed);
  EXPECT_EQ(rig.stored_start(), std::to_string(rig.clock.local_ticks()));
  // The streamed message is evaluated only when the check fails, and then there is a line for
  // front to return.
  EXPECT_TRUE(rig.log.lines().empty()) << rig.log.lines().front();
}

TEST(RewardTimer, APressRunsTheButtonsOwnBindingsAndTheClick) {
  TimerRig rig;
  Object& gift = *rig.engine.scene()->find("Gift");
  auto& probe = static_cast<Probe&>(gift.add_component(TypeSlot<Probe>::get()));
  rig.engine.create_component(probe);
  gift.component<Button>()->add_binding(probe.self<Component>(), *probe.type().find_operation("Poke"));
  rig.engine.run_frame();
  // Drops whatever was recorded while the probe was set up, so the comparison sees the press
  // alone.
  calls().clear();
  rig.click();
  EXPECT_EQ(calls(), std::vector<std::string>{"Gift.poke"});
  EXPECT_EQ(rig.listener->heard.size(), 1U);
}

TEST(RewardTimer, AnUnreadableStoredStartCountsAsRunOutAndIsReplaced) {
  TimerRig rig;
  for (const char* bad : {"soon", "-5", "12x", ""}) {
    // The click below overwrites the planted text with the current time, so each pass starts from
    // a readable value.
    rig.settings.set_text(RewardTimer::start_key(TimerId::Reward_Gift), bad);
    EXPECT_EQ(rig.timer->remaining(TimerId::Reward_Gift), 0) << bad;
    rig.click();
    EXPECT_TRUE(rig.listener->heard.back().expired) << bad;
    EXPECT_EQ(rig.stored_start(), std::to_string(rig.clock.local_ticks()));
  }
  // Each pass asks about the timer twice, by remaining and by the click, yet four passes give four
  // lines: a bad value is reported once.
  EXPECT_EQ(rig.log.count("reward timer: the stored start of timer Reward_Gift is unreadable: it counts as run out"),
            4U);
}

TEST(RewardTimer, TheStartSurvivesAReopenedStore) {
  // Declared before both rigs, so the folder outlives the stores opened in it.
  TempDir dir;
  const auto path = dir / "save.db";
  Ticks started = 0;
  {
    // The inner scope destroys this rig and the store it owns before the same file is opened
    // again.
    TimerRig rig(SqliteSettings::open(path));
    started = rig.clock.local_ticks();
    rig.click();
  }
  TimerRig again(SqliteSettings::open(path));
  EXPECT_EQ(again.timer->last_start(TimerId::Reward_Gift), started);
  again.clock.set_local(started + kInterval - kSecond);
  EXPECT_EQ(again.timer->remaining(TimerId::Reward_Gift), kSecond);
  again.click();
  EXPECT_FALSE(again.listener->heard.back().expired);
}

}  // namespace
}  // namespace fl::test
