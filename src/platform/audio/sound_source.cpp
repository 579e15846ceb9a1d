/*
 * Resolves the clip first, so an unset one throws before anything is recorded.
 */
#include "platform/audio/sound_source.hpp"

#include "platform/engine/engine.hpp"

namespace fl {

void SoundSource::play_once(const ClipRef& sound) {
  const Clip& c = sound.get();
  engine().audio().record({c.name, object().path(), engine().frame_count()});
}

}  // namespace fl
