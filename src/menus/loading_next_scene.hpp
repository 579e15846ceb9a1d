#pragma once
// The loading screen: 3 s of game time after its first frame it replaces the
// scene by the one that follows the active scene in the build order.

#include "platform/engine/component.hpp"
#include "platform/engine/routine.hpp"

namespace fl {

class Registry;
void register_menus(Registry& registry);

class LoadingNextScene : public Component {
 public:
  static constexpr double kDelay = 3.0;  // seconds of game time after the first frame

  void on_start() { start_routine("Countdown"); }

 private:
  friend void register_menus(Registry& registry);
  Routine Countdown();
};

}  // namespace fl
