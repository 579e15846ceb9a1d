// Must not compile: a hook whose shape the engine would never call.
#include "platform/engine/type_registry.hpp"

namespace {

class WrongHook : public fl::Component {
 public:
#if defined(WRONG_HOOK_frame)
  void on_frame(float dt) { (void)dt; }
#elif defined(WRONG_HOOK_focus)
  void on_focus() {}
#elif defined(WRONG_HOOK_start)
  int on_start() { return 0; }
#endif
};

}  // namespace

void register_wrong_hook() { fl::registry().add<WrongHook>("WrongHook"); }
