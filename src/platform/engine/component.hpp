#pragma once
// The base of every component. A component class declares only the calls it
// uses, as public members, and the registry finds them:
//   void on_create();        when its object is first active in the hierarchy
//   void on_start();         before its first frame
//   void on_frame();         every frame while its object is active
//   void on_fixed_step();    every fixed step (0.02 s of game time)
//   void on_focus(bool);     when the application gains or loses focus

#include <cstdint>
#include <memory>
#include <new>
#include <string_view>

#include "platform/engine/ref.hpp"
#include "platform/engine/scene_memory.hpp"
#include "platform/engine/routine.hpp"

namespace fl {

class Engine;
class Log;
class Settings;
class Time;
struct TypeInfo;

class Component {
 public:
  Component();
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // From the scene memory, in creation order: see scene_memory.hpp.
  static void* operator new(std::size_t size) { return scene_memory::allocate(size, scene_memory::Kind::component); }
  static void operator delete(void* p, std::size_t size) noexcept { scene_memory::free(p, size); }
  // Over-aligned classes keep the system's aligned memory.
  static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
  static void operator delete(void* p, std::size_t, std::align_val_t align) noexcept { ::operator delete(p, align); }

  Object& object() const { return *object_; }
  Engine& engine() const { return *engine_; }
  const TypeInfo& type() const { return *type_; }

  Settings& settings() const;
  Log& log() const;
  const Time& time() const;

  // Starts a routine owned by this component; it runs at once up to its first wait.
  void start_routine(Routine routine);
  // Starts the routine that the registered operation of that name makes.
  void start_routine(std::string_view name);

  // A reference to this component as its own class.
  template <class T>
  Ref<T> self(const char* name = nullptr) const {
    Ref<T> r(name);
    r.bind(anchor_);
    return r;
  }

  // The first component of class T on this object, as a reference used by this component:
  // empty when there is none, so that using it is a missing reference named as this one's.
  // (Defined in object.hpp.)
  template <class T>
  Ref<T> get() const;

  Anchor anchor() const { return anchor_; }
  bool created() const { return created_; }
  bool started() const { return started_; }

 private:
  friend class Engine;
  friend class Object;

  Object* object_ = nullptr;
  Engine* engine_ = nullptr;
  const TypeInfo* type_ = nullptr;
  Anchor anchor_;
  bool created_ = false;
  bool started_ = false;
  // Its entries in the engine's lists of frame and fixed-step calls, when it has them.
  std::uint32_t frame_call_ = 0xFFFF'FFFF;
  std::uint32_t fixed_call_ = 0xFFFF'FFFF;
};

}  // namespace fl
