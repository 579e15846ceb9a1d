#include "menus/loading_next_scene.hpp"

#include <limits>

#include "platform/engine/engine.hpp"

namespace fl {

Routine LoadingNextScene::Countdown() {
  co_await wait_game_seconds(kDelay);
  // The index is read now, after the wait. A load past the last scene is the engine's to
  // refuse (it logs the index and keeps the scene); at the top of the int range the
  // index saturates rather than wrapping round to a negative one.
  const int active = engine().active_scene_index();
  const int next = active < std::numeric_limits<int>::max() ? active + 1 : active;
  engine().request_scene_load(next);
}

}  // namespace fl
