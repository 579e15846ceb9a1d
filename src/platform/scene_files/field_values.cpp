/*
 * Hands a scene-file value to its field's codec, together with the scene, the place and the clip
 * list it may need. Place words the errors raised here, from the file down to the field.
 */
#include "platform/scene_files/field_values.hpp"

#include "platform/fields/field_codec.hpp"
#include "platform/scene_files/scene_error.hpp"

namespace fl {

std::string Place::prefix() const {
  std::string p(file);
  p += ": ";
  // Empty parts are left out, so an error above any component names just the file and object.
  if (!object.empty()) p += "object \"" + std::string(object) + "\": ";
  if (!component.empty()) p += "component " + std::string(component) + ": ";
  if (!field.empty()) p += field + ": ";
  return p;
}

void Place::fail(std::string_view what) const { throw SceneError(prefix() + std::string(what)); }

void set_field(Component& component, const FieldInfo& field, const Json& value, const Scene& scene, const Place& at,
               ClipBindings& clips) {
  if (field.is_static) at.fail("is a static of the class, which scenes do not set");
  SceneRead in{scene, at, clips, field};
  field.codec->read(field.access(component), value, in);
}

}  // namespace fl
