#include "platform/engine/engine.hpp"

#include <string>
#include <utility>

#include "platform/engine/type_registry.hpp"
#include "platform/ui/button.hpp"

namespace fl {

namespace {
constexpr double kTimeEpsilon = 1e-9;  // absorbs the rounding of summed frame lengths
}

Engine::Engine(Clock& clock, Settings& settings, Log& log) : time_(clock), settings_(settings), log_(log) {}

Engine::~Engine() { destroy_scene(); }

// ---- the frame ------------------------------------------------------------

void Engine::run_frame() {
  ++frame_;
  time_.begin_frame();
  {
    const Dispatch dispatch(*this);
    run_starts();
    run_fixed_steps();
    run_frame_calls();
    resume_routines();
    update_packages();
  }
  apply_scene_load();
  input_.end_frame();
}

void Engine::run_starts() {
  // Swapped out so that starts may create components, which then start next frame.
  starting_.swap(pending_starts_);
  for (Component* c : starting_) {
    if (!c->object_->active_in_hierarchy()) {
      pending_starts_.push_back(c);  // waits until its object is shown again
      continue;
    }
    c->started_ = true;
    if (c->frame_call_ < frame_calls_.size()) frame_calls_[c->frame_call_].started = true;
    if (c->fixed_call_ < fixed_calls_.size()) fixed_calls_[c->fixed_call_].started = true;
    if (c->type_->on_start != nullptr) guarded(*c, [c] { c->type_->on_start(*c); });
  }
  starting_.clear();
}

void Engine::run_fixed_steps() {
  // What is left over stays below one step, so its rounding does not grow with the hours played.
  fixed_pending_ += time_.delta();
  while (fixed_pending_ + kTimeEpsilon >= Time::kFixedDelta) {
    fixed_pending_ -= Time::kFixedDelta;
    time_.in_fixed_step_ = true;
    run_calls(fixed_calls_);
    time_.in_fixed_step_ = false;
  }
}

void Engine::run_frame_calls() { run_calls(frame_calls_); }

void Engine::run_calls(std::vector<Call>& calls) {
  const std::size_t n = calls.size();  // components created during the calls wait for their start
  constexpr std::size_t kAhead = 4;
  for (std::size_t i = 0; i < n; ++i) {
    // Large scenes outgrow the caches: ask for a coming component's first lines while this
    // call runs, so that its call does not start with a wait on memory. A component with no
    // state of its own is not fetched: its call may never read it.
    if (i + kAhead < n && calls[i + kAhead].own_state) {
      const char* ahead = reinterpret_cast<const char*>(calls[i + kAhead].component);
      __builtin_prefetch(ahead);
      __builtin_prefetch(ahead + 64);
    }
    // By index and copied: a call may create components, which can move the list.
    const Call c = calls[i];
    if (c.started && c.active) guarded(*c.component, [&c] { c.call(*c.component); });
  }
}

void Engine::resume_routines() {
  const std::size_t n = routines_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (routines_[i].stopped || routines_[i].running) continue;
    if (routines_[i].alive.target() == nullptr) {
      routines_[i].stopped = true;
      continue;
    }
    if (wait_over(routines_[i])) resume(i);
  }
  sweep_routines();
}

void Engine::update_packages() {
  for (const auto& p : packages_) p->update(*this);
}

void Engine::apply_scene_load() {
  if (!pending_load_) return;
  const int index = *std::exchange(pending_load_, std::nullopt);
  try {
    load_scene_now(index);
  } catch (const std::exception& e) {
    // Nothing has been torn down yet: the game goes on in the current scene.
    log_.write("scene load failed: " + std::string(e.what()));
  }
}

// ---- scenes ---------------------------------------------------------------

void Engine::load_scene_now(int build_index) {
  // Replacing the scene under a running call would pull it from under its own caller.
  if (dispatching_ > 0) throw std::logic_error("a scene cannot be loaded at once from inside a call: request it");
  if (source_ == nullptr) throw std::logic_error("no scene source for build index " + std::to_string(build_index));
  if (const int count = source_->scene_count(); build_index < 0 || build_index >= count) {
    throw std::out_of_range("no scene with build index " + std::to_string(build_index) +
                            (count == 0 ? ": the build order is empty"
                                        : ": the build order ends at " + std::to_string(count - 1)));
  }
  adopt_scene(source_->build(build_index));
}

void Engine::adopt_scene(std::unique_ptr<Scene> scene) {
  if (dispatching_ > 0) throw std::logic_error("a scene cannot be replaced from inside a call: request a load");
  destroy_scene();
  scene_ = std::move(scene);
  scene_->engine_ = this;
  for (const auto& o : scene_->objects()) {
    for (const auto& c : o->components()) c->engine_ = this;
  }
  const Dispatch dispatch(*this);
  // An object's list can grow while its components are created, so walk it by index.
  const auto& objects = scene_->objects();
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (objects[i]->active_in_hierarchy()) object_became_active(*objects[i]);
  }
}

void Engine::destroy_scene() {
  for (RoutineSlot& slot : routines_) {
    if (slot.handle) slot.handle.destroy();
  }
  routines_.clear();
  pending_starts_.clear();
  frame_calls_.clear();
  fixed_calls_.clear();
  focus_calls_.clear();
  scene_.reset();  // every anchor of the scene is released: references to it are now missing
}

// ---- components -----------------------------------------------------------

void Engine::create_component(Component& c) {
  if (c.created_) return;
  c.created_ = true;
  c.engine_ = this;
  if (c.type_->on_frame != nullptr) {
    c.frame_call_ = static_cast<std::uint32_t>(frame_calls_.size());
    frame_calls_.push_back(
        {c.type_->on_frame, &c, c.started_, c.object_->active_in_hierarchy(), c.type_->own_state});
  }
  if (c.type_->on_fixed_step != nullptr) {
    c.fixed_call_ = static_cast<std::uint32_t>(fixed_calls_.size());
    fixed_calls_.push_back(
        {c.type_->on_fixed_step, &c, c.started_, c.object_->active_in_hierarchy(), c.type_->own_state});
  }
  if (c.type_->on_focus != nullptr) focus_calls_.push_back(&c);
  pending_starts_.push_back(&c);
  if (c.type_->on_create != nullptr) guarded(c, [&c] { c.type_->on_create(c); });
}

// A component's create hook may hide its object again, which the later components see.
void Engine::object_became_active(Object& object) {
  const auto& components = object.components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    set_calls_active(*components[i], object.active_in_hierarchy());
    create_component(*components[i]);
  }
}

void Engine::object_became_inactive(Object& object) {
  for (const auto& c : object.components()) {
    set_calls_active(*c, false);
    stop_routines_of(*c);
  }
}

void Engine::set_calls_active(Component& c, bool active) {
  if (c.frame_call_ < frame_calls_.size()) frame_calls_[c.frame_call_].active = active;
  if (c.fixed_call_ < fixed_calls_.size()) fixed_calls_[c.fixed_call_].active = active;
}

PressResult Engine::press(Object& object) {
  return through_door([&] {
    if (!object.active_in_hierarchy()) return PressResult::inactive;
    Button* button = object.component<Button>();
    if (button == nullptr) return PressResult::no_button;
    if (!button->effectively_pressable()) return PressResult::not_pressable;
    // Copied: an operation may change the scene, but this press calls what was bound when it began.
    const std::vector<Binding> bindings = button->bindings();
    for (const Binding& b : bindings) {
      Component* target = nullptr;
      if (!guarded(*button, [&] { target = &b.target.get(); })) continue;
      guarded(*target, [&] { b.operation->call(*target); });
    }
    return PressResult::pressed;
  });
}

void Engine::set_focus(bool focused) {
  through_door([&] {
    const std::size_t n = focus_calls_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Component* c = focus_calls_[i];
      if (c->object_->active_in_hierarchy()) guarded(*c, [c, focused] { c->type_->on_focus(*c, focused); });
    }
  });
}

// ---- routines -------------------------------------------------------------

void Engine::start_routine(Component& owner, Routine routine) {
  Routine::handle h = routine.release();
  if (!h) return;
  if (!owner.object_->active_in_hierarchy()) {
    h.destroy();  // a routine cannot start on an inactive object
    log_error(owner, "routine started on an inactive object");
    return;
  }
  routines_.push_back({&owner, owner.anchor_, h, false, false});
  resume(routines_.size() - 1);
}

std::size_t Engine::running_routines() const {
  std::size_t n = 0;
  for (const RoutineSlot& s : routines_) n += s.stopped ? 0U : 1U;
  return n;
}

void Engine::resume(std::size_t index) {
  Routine::handle h = routines_[index].handle;
  Component& owner = *routines_[index].owner;
  routines_[index].running = true;
  h.resume();
  // The vector may have grown while the routine ran: index again.
  RoutineSlot& slot = routines_[index];
  slot.running = false;
  if (auto error = h.promise().error) {
    guarded(owner, [&] { std::rethrow_exception(error); });
    slot.stopped = true;
  } else if (h.done()) {
    slot.stopped = true;
  } else if (!slot.stopped) {
    RoutineWait& w = h.promise().wait;
    if (!w.armed) {
      w.deadline = (w.kind == WaitKind::real_seconds ? time_.real_time() : time_.game_time()) + w.seconds;
      w.armed = true;
    }
  }
  if (slot.stopped) {
    h.destroy();
    slot.handle = {};
  }
}

bool Engine::wait_over(const RoutineSlot& slot) const {
  const RoutineWait& w = slot.handle.promise().wait;
  switch (w.kind) {
    case WaitKind::none:
      return true;
    case WaitKind::game_seconds:
      return time_.game_time() + kTimeEpsilon >= w.deadline;
    case WaitKind::real_seconds:
      return time_.real_time() + kTimeEpsilon >= w.deadline;
    case WaitKind::condition:
      return w.ready(w.context);
  }
  return true;
}

void Engine::stop_routines_of(const Component& component) {
  for (RoutineSlot& slot : routines_) {
    if (slot.owner != &component || slot.stopped) continue;
    slot.stopped = true;
    if (!slot.running && slot.handle) {  // a running one is destroyed when it suspends
      slot.handle.destroy();
      slot.handle = {};
    }
  }
}

void Engine::sweep_routines() {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    RoutineSlot& slot = routines_[i];
    if (slot.stopped && !slot.running) {
      if (slot.handle) slot.handle.destroy();
      continue;
    }
    routines_[kept++] = slot;
  }
  routines_.erase(routines_.begin() + static_cast<std::ptrdiff_t>(kept), routines_.end());
}

// ---- errors ---------------------------------------------------------------

void Engine::log_missing(const Component& component, const MissingReference& e) {
  std::string where = component.type().name + " on " + component.object().path();
  // A reference of another component, reached through a call from this one: name its owner.
  if (void* owner = e.owner().target(); owner != nullptr && owner != &component) {
    const Component& c = *static_cast<const Component*>(owner);
    where = c.type().name + " on " + c.object().path() + " (called from " + where + ")";
  }
  log_.write("missing reference in " + where + ": " + e.name() +
             (e.why() == Missing::not_set ? " is not set" : " has been destroyed"));
}

void Engine::log_error(const Component& component, const char* what) {
  log_.write("error in " + component.type().name + " on " + component.object().path() + ": " + what);
}

}  // namespace fl
