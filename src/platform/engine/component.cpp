/*
 * Ties a component's anchor to its lifetime and forwards its requests to the engine.
 */
#include "platform/engine/component.hpp"

#include <stdexcept>
#include <string>

#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"

namespace fl {

Component::Component() : anchor_(Anchor::make(HandleKind::component, this)) {}

Component::~Component() { anchor_.release(); }

// engine_ is null while constructors run, so these accessors must wait until it is set.
Settings& Component::settings() const { return engine_->settings(); }
Log& Component::log() const { return engine_->log(); }
const Time& Component::time() const { return engine_->time(); }

void Component::start_routine(Routine routine) { engine_->start_routine(*this, std::move(routine)); }

void Component::start_routine(std::string_view name) {
  const RoutineInfo* info = type_->find_routine(name);
  // An unknown name throws before any routine is made; inside Engine::guarded that becomes a log
  // line.
  if (info == nullptr) throw std::invalid_argument(type_->name + " has no routine " + std::string(name));
  engine_->start_routine(*this, info->make(*this));
}

}  // namespace fl
