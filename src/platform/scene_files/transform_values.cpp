/*
 * Reads each transform key that an object's entry has and sets the matching local value, leaving
 * the others as they were. triple accepts only a list of three numbers, and angles pass through
 * euler_rotation before they are stored.
 */
#include "platform/scene_files/transform_values.hpp"

#include <cfloat>
#include <cmath>
#include <string>

#include "platform/math/rotation.hpp"

namespace fl {

namespace {

Vec3 triple(const Json& entry, std::string_view key, const Place& at) {
  const Json& v = entry.at(std::string(key));
  const std::string name = "\"" + std::string(key) + "\": ";
  if (!v.is_array() || v.size() != 3) at.fail(name + "expected [x, y, z], found " + json_kind(v));
  Vec3 out;
  for (std::size_t i = 0; i < 3; ++i) {
    if (!v[i].is_number()) at.fail(name + "expected a number, found " + json_kind(v[i]));
    const double d = v[i].get<double>();
    // Written as a negated comparison so that a NaN fails too. 1e39 fits a double but exceeds
    // FLT_MAX, about 3.4e38, and is refused before the cast, which would be undefined for it.
    if (!(std::fabs(d) <= static_cast<double>(FLT_MAX))) at.fail(name + v[i].dump() + " is outside the float range");
    out[static_cast<int>(i)] = static_cast<float>(d);
  }
  return out;
}

}  // namespace

void set_transform(Object& object, const Json& entry, const Place& at) {
  Transform& t = object.transform();
  if (entry.contains("position")) t.set_local_position(triple(entry, "position", at));
  if (entry.contains("rotation")) t.set_local_rotation(euler_rotation(triple(entry, "rotation", at)));
  if (entry.contains("scale")) t.set_local_scale(triple(entry, "scale", at));
}

}  // namespace fl
