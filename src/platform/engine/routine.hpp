#pragma once
// Routines: resumable steps owned by a component, written as C++20 coroutines.
//
//   Routine Blink::flash() {
//     co_await wait_game_seconds(0.5);   // stands still while the time scale is 0
//     lamp->hide();
//     WebRequest request = ask(url);     // lives in the routine's frame
//     co_await wait_until(request);      // until request.done(), in real time
//   }
//
// A routine runs at once up to its first wait when started, and is resumed by
// the engine after the frame calls of a frame whose time meets its wait.

#include <concepts>
#include <coroutine>
#include <exception>
#include <utility>

namespace fl {

enum class WaitKind { none, game_seconds, real_seconds, condition };

struct RoutineWait {
  WaitKind kind = WaitKind::none;
  double seconds = 0.0;  // length of a timed wait; the engine turns it into a deadline
  double deadline = 0.0;
  // For condition waits: asks the awaitable, which lives in the routine's frame while it waits.
  bool (*ready)(const void*) = nullptr;
  const void* context = nullptr;
  bool armed = false;  // set once the engine has turned `seconds` into `deadline`
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(handle h) : h_(h) {}
  Routine(Routine&& other) noexcept : h_(std::exchange(other.h_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (h_) h_.destroy();
      h_ = std::exchange(other.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }

  handle release() { return std::exchange(h_, {}); }
  explicit operator bool() const { return static_cast<bool>(h_); }

 private:
  handle h_;
};

// The awaitable of every wait: it records what the routine waits for in its promise.
struct Wait {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::handle h) const noexcept { h.promise().wait = wait; }
  void await_resume() const noexcept {}
};

// Seconds of game time: scaled by the time scale, so they stand still while it is 0.
inline Wait wait_game_seconds(double seconds) { return Wait{{WaitKind::game_seconds, seconds, 0.0, nullptr, nullptr}}; }
// Seconds of real time: they run on whatever the time scale.
inline Wait wait_real_seconds(double seconds) { return Wait{{WaitKind::real_seconds, seconds, 0.0, nullptr, nullptr}}; }
// An operation that completes by itself, such as a web request: done() once it has.
template <class T>
concept Completion = requires(const T& op) {
  { op.done() } -> std::convertible_to<bool>;
};

// The awaitable of a condition: checked once per frame, whatever the time scale. `Check` is
// kept in the awaitable, which lives in the routine's frame for as long as the routine waits.
template <class Check>
struct ConditionWait {
  Check check;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::handle h) const noexcept {
    h.promise().wait = {WaitKind::condition, 0.0, 0.0, &ConditionWait::ready, this, false};
  }
  void await_resume() const noexcept {}

 private:
  static bool ready(const void* self) { return static_cast<bool>(static_cast<const ConditionWait*>(self)->check()); }
};

template <Completion Op>
struct DoneOf {
  const Op* op;
  bool operator()() const { return op->done(); }
};

// Until `op` is done. The operation is kept by pointer: it must outlive the wait, as an object
// of the routine's own frame does.
template <Completion Op>
ConditionWait<DoneOf<Op>> wait_until(const Op& op) {
  return {DoneOf<Op>{&op}};
}
template <Completion Op>
void wait_until(const Op&& op) = delete;  // a temporary would be gone before the first check

// Until `check()` holds.
template <std::predicate Check>
  requires(!Completion<Check>)
ConditionWait<Check> wait_until(Check check) {
  return {std::move(check)};
}

}  // namespace fl
