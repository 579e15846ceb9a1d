/*
 * Writes a texture offset worked out from step length and speeds alone: a 0.02 s step at the
 * defaults gives (0, 0.01).
 */
#include "scene_fx/uv_scroller.hpp"

#include "platform/engine/object.hpp"
#include "platform/engine/time.hpp"
#include "platform/render/renderer.hpp"

namespace fl {

void New_UVScroller::on_fixed_step() {
  const auto d = static_cast<float>(time().delta());  // the fixed step's length
  object().get<Renderer>()->material.main_texture_offset = glm::vec2(d * speedx, d * speedy);
}

}  // namespace fl
