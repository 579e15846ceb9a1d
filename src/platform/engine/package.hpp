#pragma once
// A platform package (ads, web requests, ...) that the engine updates once
// per frame, after the routines, on the main thread.

namespace fl {

class Engine;

class Package {
 public:
  virtual ~Package() = default;
  virtual void update(Engine& engine) = 0;
};

}  // namespace fl
