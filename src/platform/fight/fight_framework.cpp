/*
 * Keeps a list of objects waiting for destruction and works through it at each update.
 * destroy_object only adds an entry or changes its frame; update does the destroying and drops
 * entries whose object is gone.
 */
#include "platform/fight/fight_framework.hpp"

#include <limits>
#include <stdexcept>

#include "platform/engine/engine.hpp"

namespace fl {

void FightFramework::destroy_object(Object& object, std::optional<std::int64_t> frame) {
  // The smallest value is at or before whatever count update sees, so the next update takes it.
  const std::int64_t at = frame.value_or(std::numeric_limits<std::int64_t>::min());
  for (Doomed& d : doomed_) {
    if (d.object.peek() == &object) {
      d.frame = at;
      return;
    }
  }
  doomed_.push_back({object.ref("destroyed object"), at});
}

void FightFramework::update(Engine& engine) {
  constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  const std::uint64_t count = engine.frame_count();
  const std::int64_t now = count > kMax ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(count);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < doomed_.size(); ++i) {
    Object* o = doomed_[i].object.peek();
    if (o == nullptr) continue;  // gone with its scene, or destroyed by another hand
    if (doomed_[i].frame <= now) {
      engine.destroy_object(*o);
      continue;
    }
    // Waiting entries move down over dropped ones and keep their order; kept never passes i.
    doomed_[kept++] = doomed_[i];
  }
  doomed_.resize(kept);
}

FightFramework& fight_framework(Engine& engine) {
  auto* framework = engine.find_package<FightFramework>();
  if (framework == nullptr) throw std::logic_error("no fighting-game framework is installed in the engine");
  return *framework;
}

}  // namespace fl
