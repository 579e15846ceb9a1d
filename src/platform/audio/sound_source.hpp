#pragma once
// A sound source: plays a clip once. Every play is recorded in the engine's audio record.

#include "platform/engine/clip.hpp"
#include "platform/engine/component.hpp"

namespace fl {

class SoundSource : public Component {
 public:
  ClipRef clip;  // what Play plays, so that a button can play a sound with no game code

  void Play() { play_once(clip); }
  // Throws MissingReference when the clip is not set.
  void play_once(const ClipRef& sound);
};

}  // namespace fl
