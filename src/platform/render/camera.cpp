/*
 * Searches a scene's active objects in order for the first main camera and gives an unbound
 * reference if none matches.
 */
#include "platform/render/camera.hpp"

#include "platform/engine/scene.hpp"
#include "platform/engine/type_registry.hpp"

namespace fl {

Ref<Camera> main_camera(const Scene& scene) {
  Ref<Camera> found("main camera");
  const TypeInfo& type = TypeSlot<Camera>::get();
  for (const auto& o : scene.objects()) {
    if (!o->active_in_hierarchy()) continue;
    for (const auto& c : o->components()) {
      // The type must match first: that makes the cast valid.
      if (&c->type() == &type && static_cast<const Camera&>(*c).main) {
        found.bind(c->anchor());
        return found;
      }
    }
  }
  return found;
}

}  // namespace fl
