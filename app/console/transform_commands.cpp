// Expectations on transforms, renderers, destroyed objects and the cursor lock,
// and the fighting-game framework that destroys objects handed to it.
//
//   expect position PATH X Y Z           world position, within 0.001 on each axis
//   expect rotation PATH X Y Z           world rotation as Euler degrees, within 0.01 degrees
//   expect local-rotation PATH X Y Z     the same for the rotation under the parent
//   expect forward|up|right PATH X Y Z   world directions, within 0.001 on each axis
//   expect offset PATH X Y               the renderer's main texture offset, within 0.0001
//   expect destroyed PATH yes|no         yes: no object has that path any more
//   expect cursor-locked yes|no
//
// Rotations are compared as rotations, not as angles: the angle between the two is taken, so
// (0, 360, 0) matches (0, 0, 0) and any other angles of the same rotation match too.

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <string>

#include "console/console.hpp"
#include "console/values.hpp"
#include "platform/engine/engine.hpp"
#include "platform/fight/fight_framework.hpp"
#include "platform/math/rotation.hpp"
#include "platform/render/renderer.hpp"

namespace fl::console {

namespace {

constexpr double kPositionTolerance = 0.001;
constexpr double kAngleTolerance = 0.01;  // degrees
constexpr double kOffsetTolerance = 0.0001;

// The three numbers after the path.
Vec3 vector_at(const Args& a) {
  return {static_cast<float>(a.number(1)), static_cast<float>(a.number(2)), static_cast<float>(a.number(3))};
}

bool close(const Vec3& got, const Vec3& want, double tolerance) {
  for (int i = 0; i < 3; ++i) {
    if (!(std::fabs(static_cast<double>(got[i]) - static_cast<double>(want[i])) <= tolerance)) return false;
  }
  return true;
}

enum class Direction { forward, up, right };

void expect_position(Console& c, const Args& a) {
  a.need(4);
  const Vec3 is = c.object_at(a[0]).transform().position();
  if (!close(is, vector_at(a), kPositionTolerance)) throw ExpectationFailed(vector_text(is));
}

template <bool World>
void expect_rotation(Console& c, const Args& a) {
  a.need(4);
  const Transform& t = c.object_at(a[0]).transform();
  const Quat is = World ? t.rotation() : t.local_rotation();
  const double off = angle_between(is, euler_rotation(vector_at(a)));
  if (!(off <= kAngleTolerance)) {
    throw ExpectationFailed(vector_text(euler_angles(is)) + fmt::format(", {:.3f} degrees away", off));
  }
}

template <Direction D>
void expect_direction(Console& c, const Args& a) {
  a.need(4);
  const Transform& t = c.object_at(a[0]).transform();
  const Vec3 is = D == Direction::forward ? t.forward() : D == Direction::up ? t.up() : t.right();
  if (!close(is, vector_at(a), kPositionTolerance)) throw ExpectationFailed(vector_text(is));
}

void expect_offset(Console& c, const Args& a) {
  a.need(3);
  const double x = a.number(1);
  const double y = a.number(2);
  const glm::vec2 is = static_cast<Renderer&>(c.component_at(a[0], "Renderer")).material.main_texture_offset;
  if (!(std::fabs(static_cast<double>(is.x) - x) <= kOffsetTolerance &&
        std::fabs(static_cast<double>(is.y) - y) <= kOffsetTolerance)) {
    throw ExpectationFailed("(" + number_text(static_cast<double>(is.x)) + ", " +
                            number_text(static_cast<double>(is.y)) + ")");
  }
}

void expect_destroyed(Console& c, const Args& a) {
  a.need(2);
  const bool want = a.yes_no(1);
  const Scene* scene = c.engine().scene();
  const bool gone = scene == nullptr || scene->find(a[0]) == nullptr;
  if (gone != want) throw ExpectationFailed(gone ? "no object has that path" : "it is still there");
}

void expect_cursor_locked(Console& c, const Args& a) {
  a.need(1);
  const bool want = a.yes_no(0);
  const bool locked = c.engine().input().cursor_locked();
  if (locked != want) throw ExpectationFailed(locked ? "locked" : "not locked");
}

}  // namespace

void transforms_module(Console& console) {
  console.add_expectation("position", "expect position PATH X Y Z", expect_position);
  console.add_expectation("rotation", "expect rotation PATH X Y Z", expect_rotation<true>);
  console.add_expectation("local-rotation", "expect local-rotation PATH X Y Z", expect_rotation<false>);
  console.add_expectation("forward", "expect forward PATH X Y Z", expect_direction<Direction::forward>);
  console.add_expectation("up", "expect up PATH X Y Z", expect_direction<Direction::up>);
  console.add_expectation("right", "expect right PATH X Y Z", expect_direction<Direction::right>);
  console.add_expectation("offset", "expect offset PATH X Y", expect_offset);
  console.add_expectation("destroyed", "expect destroyed PATH yes|no", expect_destroyed);
  console.add_expectation("cursor-locked", "expect cursor-locked yes|no", expect_cursor_locked);
  console.on_engine_built([](Engine& engine, const Options&) { engine.add_package(std::make_unique<FightFramework>()); });
}

}  // namespace fl::console
