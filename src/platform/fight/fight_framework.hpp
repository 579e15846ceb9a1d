#pragma once
// The fighting-game framework, as far as the game reaches it: its
// destroy-object operation. The framework counts the frames the engine has run
// since the run began and, at its update in the first frame whose count is at
// or past an object's destruction frame, destroys the object.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/package.hpp"
#include "platform/engine/ref.hpp"

namespace fl {

class Engine;
class Object;

class FightFramework : public Package {
 public:
  // Hands `object` over for destruction at `frame`: a frame already past (a negative one
  // included), or none, means at the next update. An object handed over again keeps the
  // frame of the later call.
  void destroy_object(Object& object, std::optional<std::int64_t> frame = std::nullopt);

  void update(Engine& engine) override;

  // Objects handed over and not destroyed yet (an object already gone elsewhere counts until the next update).
  std::size_t waiting() const { return doomed_.size(); }

 private:
  struct Doomed {
    Ref<Object> object;
    std::int64_t frame;
  };
  std::vector<Doomed> doomed_;
};

// The framework installed in the engine; throws std::logic_error when there is none.
FightFramework& fight_framework(Engine& engine);

}  // namespace fl
