#pragma once
// The engine every test builds on: a simulated clock that moves only when the
// test moves it, an in-memory store and the engine's log. The statics of every
// registered class (balances, live instances) go back to their first values
// on the way in and out, since all tests of a program share them.

#include "platform/engine/clock.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/settings/memory_settings.hpp"

namespace fl::test {

inline void clear_registered_statics() {
  for (const auto& type : registry().types()) {
    for (const FieldInfo& f : type->fields) {
      if (f.is_static) f.codec->clear(f.static_slot);
    }
  }
}

struct Rig {
  SimClock clock;
  MemorySettings settings;
  Log log;
  Engine engine{clock, settings, log};

  Rig() { clear_registered_statics(); }
  ~Rig() { clear_registered_statics(); }
  Rig(const Rig&) = delete;
  Rig& operator=(const Rig&) = delete;

  template <class T>
  static T& add(Object& o) {
    return static_cast<T&>(o.add_component(TypeSlot<T>::get()));
  }

  // Runs one frame after `seconds` of real time.
  void frame(double seconds = 1.0 / 60.0) {
    clock.advance(seconds);
    engine.run_frame();
  }
};

}  // namespace fl::test
