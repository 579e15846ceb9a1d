#pragma once
// What draws an object, as far as the game reaches it: the material and its
// main texture's offset (texture widths along x and y).

#include <glm/vec2.hpp>

#include "platform/engine/component.hpp"

namespace fl {

struct Material {
  glm::vec2 main_texture_offset{0.0F, 0.0F};
};

class Renderer : public Component {
 public:
  Material material;
};

}  // namespace fl
