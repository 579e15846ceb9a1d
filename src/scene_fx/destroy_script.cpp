#include "scene_fx/destroy_script.hpp"

#include "platform/engine/engine.hpp"
#include "platform/fight/fight_framework.hpp"

namespace fl {

void DestroyScript::on_start() {
  const std::int64_t frame = destroyTime;  // sign kept: a negative frame stays negative
  fight_framework(engine()).destroy_object(object(), frame);
}

}  // namespace fl
