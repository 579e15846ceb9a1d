/*
 * Checks how long routines wait and when they end. The fixture registers three routines by name,
 * adopts a scene and runs one frame. Tests then start routines by name and count resumptions frame
 * by frame.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine_fixture.hpp"

namespace fl::test {
namespace {

// Every resumption of any Ticker, kept outside the component so that it can be read
// after the component is gone.
int ticks_anywhere = 0;

class Timers : public Component {
 public:
  int game_done = 0;
  int real_done = 0;
  int ticks = 0;

  Routine GameWait() {
    co_await wait_game_seconds(1.0);
    ++game_done;
  }
  Routine RealWait() {
    co_await wait_real_seconds(1.0);
    ++real_done;
  }
  // Has no end of its own, so only hiding its object or losing its scene stops it.
  Routine Ticker() {
    for (;;) {
      co_await wait_game_seconds(0.1);
      ++ticks;
      ++ticks_anywhere;
    }
  }
};

struct Routines : ::testing::Test, EngineFixture {
  Object* holder = nullptr;
  Timers* timers = nullptr;

  Routines() {
    registry().add<Timers>("Timers").routine("GameWait", &Timers::GameWait).routine("RealWait", &Timers::RealWait)
        .routine("Ticker", &Timers::Ticker);
    auto scene = std::make_unique<Scene>("routines", 0);
    holder = &scene->add_object("Holder", nullptr, true);
    timers = &add<Timers>(*holder);
    engine.adopt_scene(std::move(scene));
    frame();
  }
};

TEST_F(Routines, GameTimeStandsStillAtScaleZeroWhileRealTimeRunsOn) {
  timers->start_routine("GameWait");
  timers->start_routine("RealWait");
  engine.time().set_scale(0.0);
  // Twelve real seconds pass but no game time, so only the real wait can finish.
  for (int i = 0; i < 120; ++i) frame(0.1);
  EXPECT_EQ(timers->game_done, 0);
  EXPECT_EQ(timers->real_done, 1);
  engine.time().set_scale(1.0);
  // Nine frames bring 0.9 game seconds, just short of the wait, and the tenth completes it.
  for (int i = 0; i < 9; ++i) frame(0.1);
  EXPECT_EQ(timers->game_done, 0);
  frame(0.1);
  EXPECT_EQ(timers->game_done, 1) << "resumed on the frame that reached one game second";
}

TEST_F(Routines, HidingTheObjectStopsItsRoutinesAndShowingDoesNotRestartThem) {
  timers->start_routine("Ticker");
  for (int i = 0; i < 3; ++i) frame(0.1);
  EXPECT_EQ(timers->ticks, 3);
  holder->hide();
  // Checked before any further frame: the routine is gone as soon as the object is hidden.
  EXPECT_EQ(engine.running_routines(), 0U);
  holder->show();
  for (int i = 0; i < 3; ++i) frame(0.1);
  EXPECT_EQ(timers->ticks, 3);
}

TEST_F(Routines, RoutinesEndWithTheirScene) {
  // The counter is global, so ticks from other tests must not count here.
  ticks_anywhere = 0;
  timers->start_routine("Ticker");
  frame(0.1);
  ASSERT_EQ(ticks_anywhere, 1) << "the ticker runs while its scene is there";
  engine.adopt_scene(std::make_unique<Scene>("next", 1));
  EXPECT_EQ(engine.running_routines(), 0U);
  for (int i = 0; i < 5; ++i) frame(0.1);
  EXPECT_EQ(ticks_anywhere, 1) << "resumed after its scene was replaced";
}

TEST_F(Routines, UnknownRoutineNameIsAnError) {
  EXPECT_THROW(timers->start_routine("NoSuchRoutine"), std::invalid_argument);
}

}  // namespace
}  // namespace fl::test
