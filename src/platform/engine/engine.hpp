#pragma once
// The engine: the active scene, the frame loop, routines, packages and the
// boundary at which a component's errors are caught and logged.
//
// One frame (Engine::run_frame), in this order:
//   1. starts       components created since the last frame whose object is active
//   2. fixed steps  0.02 s each out of the frame's game time; none while the time scale is 0
//   3. frame calls  in creation order
//   4. routines     resumed where their wait is over
//   5. packages     platform updates in the order they were added (ads callbacks, web completions)
//                   objects destroyed during steps 1 to 5 go once step 5 is over
//   6. scene load   a requested load replaces the whole scene
//   7. input        "went down this frame" is cleared
//
// Every way in from outside the frame (a press, the console's `call`, focus, a package's
// callback) comes through one door, Engine::enter: the pending starts run first, so a scene
// loaded since the last frame has loaded what it keeps before anything changes it; the call runs
// inside the boundary that catches missing references; and no scene can be replaced under it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio.hpp"
#include "platform/engine/clock.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/package.hpp"
#include "platform/engine/routine.hpp"
#include "platform/engine/scene.hpp"
#include "platform/engine/scene_source.hpp"
#include "platform/engine/time.hpp"
#include "platform/input/input.hpp"
#include "platform/settings/settings.hpp"

namespace fl {

enum class PressResult { pressed, no_object, inactive, no_button, not_pressable };

class Engine {
 public:
  Engine(Clock& clock, Settings& settings, Log& log);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  void run_frame();
  std::uint64_t frame_count() const { return frame_; }

  Time& time() { return time_; }
  Settings& settings() { return settings_; }
  Log& log() { return log_; }
  Input& input() { return input_; }
  Audio& audio() { return audio_; }

  // Scenes. With no source set, scenes are handed in with `adopt_scene`.
  void set_scene_source(SceneSource* source) { source_ = source; }
  SceneSource* scene_source() const { return source_; }
  // Builds and enters the scene of that build index now; throws if it cannot be built,
  // leaving the current scene as it was.
  void load_scene_now(int build_index);
  // Loads it at the end of this frame (a later request in the same frame wins). An index
  // with no scene is refused there with a log line naming it; the current scene stays.
  void request_scene_load(int build_index) { pending_load_ = build_index; }
  // Replaces the current scene by one built elsewhere (tests); its active objects' components are created.
  void adopt_scene(std::unique_ptr<Scene> scene);
  Scene* scene() const { return scene_.get(); }
  int active_scene_index() const { return scene_ != nullptr ? scene_->build_index() : -1; }

  // The door for a call into `called` from outside (a package's callback, the console): runs
  // the pending starts, then `call` guarded as one step of `called`. Entered from inside a
  // running call it is part of that call, and the starts wait. Returns false when it raised.
  template <class F>
  bool enter(Component& called, F&& call) {
    return through_door([&] { return guarded(called, call); });
  }
  // A press on an active, effectively pressable button calls its bindings in order (through the door).
  PressResult press(Object& object);
  // Focus gained or lost, to every component with on_focus (through the door).
  void set_focus(bool focused);

  // Destroys the object, its children and their components: references to them become
  // missing and their routines end. Asked for while the engine is calling components, it
  // happens once that step of the engine is over (the frame's calls, a press, a focus change).
  void destroy_object(Object& object);

  void add_package(std::unique_ptr<Package> package) { packages_.push_back(std::move(package)); }
  template <class P>
  P* find_package() const {
    for (const auto& p : packages_) {
      if (auto* found = dynamic_cast<P*>(p.get())) return found;
    }
    return nullptr;
  }

  // Runs `call` as one step of `component`: an error it raises is logged with the component's
  // name and what was missing, and ends that step only. Returns false when it raised.
  template <class F>
  bool guarded(const Component& component, F&& call) {
    const Calling calling(*this);
    try {
      call();
      return true;
    } catch (const MissingReference& e) {
      log_missing(component, e);
    } catch (const std::exception& e) {
      log_error(component, e.what());
    }
    return false;
  }

  void start_routine(Component& owner, Routine routine);
  std::size_t running_routines() const;

  // Called by objects as their active-in-hierarchy state changes.
  void object_became_active(Object& object);
  void object_became_inactive(Object& object);
  void create_component(Component& component);

 private:
  // What dispatching a frame or fixed-step call needs, so that deciding whether to call reads
  // this list only: the component is first touched by its own call.
  struct Call {
    void (*call)(Component&);
    Component* component;
    bool started;
    bool active;     // its object active in the hierarchy: kept by object_became_(in)active
    bool own_state;  // worth fetching ahead of its call (TypeInfo::own_state)
  };

  struct RoutineSlot {
    Component* owner;
    Anchor alive;
    Routine::handle handle;
    bool running;  // being resumed now: it may not be destroyed until it suspends
    bool stopped;
  };

  template <class F>
  auto through_door(F&& body) {
    const Dispatch dispatch(*this);
    if (calling_ == 0) run_starts();
    return body();
  }

  void run_starts();
  void run_fixed_steps();
  void run_frame_calls();
  void run_calls(std::vector<Call>& calls);
  void resume_routines();
  void update_packages();
  void apply_scene_load();

  void resume(std::size_t index);
  bool wait_over(const RoutineSlot& slot) const;
  void stop_routines_of(const Component& component);
  void sweep_routines();
  void destroy_scene();
  // The component's call records follow its object's activity in the hierarchy.
  void set_calls_active(Component& c, bool active);

  void destroy_now(Object& object);
  static void drop_calls_of(const std::vector<Object*>& gone, std::vector<Call>& calls,
                            std::uint32_t Component::*entry);
  void destroy_doomed();

  void log_missing(const Component& component, const MissingReference& e);
  void log_error(const Component& component, const char* what);

  Time time_;
  Settings& settings_;
  Log& log_;
  Input input_;
  Audio audio_;

  SceneSource* source_ = nullptr;
  std::unique_ptr<Scene> scene_;
  std::optional<int> pending_load_;

  std::vector<Component*> pending_starts_;
  std::vector<Component*> starting_;
  std::vector<Call> frame_calls_;
  std::vector<Call> fixed_calls_;
  std::vector<Component*> focus_calls_;
  std::vector<RoutineSlot> routines_;
  std::vector<std::unique_ptr<Package>> packages_;
  std::vector<Ref<Object>> doomed_;  // destroyed when the engine stops calling components

  double fixed_pending_ = 0.0;  // game time not yet covered by fixed steps
  int dispatching_ = 0;         // > 0 while the engine is calling components
  int calling_ = 0;             // > 0 while a component's code runs (inside `guarded`)

  struct Dispatch {
    explicit Dispatch(Engine& e) : engine(e) { ++engine.dispatching_; }
    ~Dispatch() {
      if (--engine.dispatching_ == 0 && !engine.doomed_.empty()) engine.destroy_doomed();
    }
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;
    Engine& engine;
  };
  struct Calling {
    explicit Calling(Engine& e) : engine(e) { ++engine.calling_; }
    ~Calling() { --engine.calling_; }
    Calling(const Calling&) = delete;
    Calling& operator=(const Calling&) = delete;
    Engine& engine;
  };
  std::uint64_t frame_ = 0;
};

}  // namespace fl
