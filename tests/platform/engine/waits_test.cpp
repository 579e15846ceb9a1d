#include <gtest/gtest.h>

#include "platform/engine/engine_fixture.hpp"

namespace fl::test {
namespace {

// Completes when told to, like a web request answered between frames.
struct Operation {
  bool finished = false;
  bool done() const { return finished; }
};

class Waiter : public Component {
 public:
  Operation* pending = nullptr;  // the operation living in the routine's frame, while it waits
  bool flag = false;
  int after_operation = 0;
  int after_flag = 0;

  Routine AwaitOperation() {
    Operation op;
    pending = &op;
    co_await wait_until(op);
    pending = nullptr;
    ++after_operation;
  }
  Routine AwaitFlag() {
    co_await wait_until([this] { return flag; });
    ++after_flag;
  }
};

struct Waits : ::testing::Test, EngineFixture {
  Waiter* waiter = nullptr;
  Waits() {
    registry().add<Waiter>("Waiter").routine("AwaitOperation", &Waiter::AwaitOperation)
        .routine("AwaitFlag", &Waiter::AwaitFlag);
    auto scene = std::make_unique<Scene>("waits", 0);
    waiter = &add<Waiter>(scene->add_object("W", nullptr, true));
    engine.adopt_scene(std::move(scene));
    frame();
    engine.time().set_scale(0.0);  // an offline game still hears its requests complete
  }
};

TEST_F(Waits, AWaitOnAnOperationOrAConditionResumesOnTheFirstFrameAfterItHoldsWhateverTheTimeScale) {
  waiter->start_routine("AwaitOperation");
  waiter->start_routine("AwaitFlag");
  for (int i = 0; i < 3; ++i) frame();
  ASSERT_NE(waiter->pending, nullptr);
  EXPECT_EQ(waiter->after_operation + waiter->after_flag, 0);

  waiter->pending->finished = true;
  waiter->flag = true;
  frame();
  EXPECT_EQ(waiter->after_operation, 1);
  EXPECT_EQ(waiter->after_flag, 1);
  EXPECT_EQ(engine.running_routines(), 0U);
}

}  // namespace
}  // namespace fl::test
