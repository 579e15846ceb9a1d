/*
 * Checks how the held state of keys and the one-frame press signal change through key_down,
 * key_up, key_tap and end_frame, and that buttons, axes and the cursor lock carry over from frame
 * to frame. Each test drives its own Input by hand. The order of calls is what matters: end_frame
 * ends the press signal and lets go of a tapped key.
 */
#include "platform/input/input.hpp"

#include <gtest/gtest.h>

namespace fl {
namespace {

TEST(Input, AKeyWentDownOnlyOnTheFrameItWasPressed) {
  Input in;
  in.key_down("w");
  EXPECT_TRUE(in.key_held("w"));
  EXPECT_TRUE(in.key_went_down("w"));
  in.end_frame();
  EXPECT_TRUE(in.key_held("w"));
  EXPECT_FALSE(in.key_went_down("w")) << "still held is not pressed again";
  in.key_down("w");
  EXPECT_FALSE(in.key_went_down("w")) << "a repeat while held";
  in.key_up("w");
  EXPECT_FALSE(in.key_held("w"));
  in.key_down("w");
  EXPECT_TRUE(in.key_went_down("w")) << "pressed again after it was let go";
}

TEST(Input, ATapIsHeldAndDownForOneFrameThenReleased) {
  Input in;
  in.key_tap("space");
  EXPECT_TRUE(in.key_held("space"));
  EXPECT_TRUE(in.key_went_down("space"));
  in.end_frame();
  EXPECT_FALSE(in.key_held("space"));
  EXPECT_FALSE(in.key_went_down("space"));
}

TEST(Input, ATapOfAKeyAlreadyHeldLetsItGoAfterTheFrame) {
  Input in;
  in.key_down("w");
  in.end_frame();
  // The key is already held, so the tap is not a new press, yet it still causes the release seen
  // after the next end_frame.
  in.key_tap("w");
  EXPECT_FALSE(in.key_went_down("w"));
  in.end_frame();
  EXPECT_FALSE(in.key_held("w"));
}

TEST(Input, ButtonsAxesAndTheCursorLockHoldUntilChanged) {
  Input in;
  EXPECT_EQ(in.axis_raw("Mouse X"), 0.0F) << "an axis never set reads 0";
  in.set_axis("Mouse X", 0.5F);
  in.set_axis("Mouse X", -0.25F);
  in.button_down("Fire1");
  in.set_cursor_locked(true);
  in.end_frame();
  EXPECT_EQ(in.axis_raw("Mouse X"), -0.25F);
  EXPECT_TRUE(in.button_held("Fire1"));
  EXPECT_TRUE(in.cursor_locked());
  in.button_up("Fire1");
  in.button_up("Fire2");  // never down: nothing happens
  EXPECT_FALSE(in.button_held("Fire1"));
  EXPECT_FALSE(in.key_held("Fire1")) << "buttons and keys are apart";
}

}  // namespace
}  // namespace fl
