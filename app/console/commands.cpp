/*
 * Carries out the console's own commands: each handler checks its argument count, reads its values
 * and then acts on the engine or the Console. Wrong arguments throw Malformed, and what cannot be
 * done here throws CommandFailed; Console::execute catches both. The frames of the frames and wait
 * commands go through Console::run_frames, which also moves the simulated clock.
 * add_engine_commands ties the handlers to their words.
 */
#include <cmath>
#include <ostream>

#include "console/builtin.hpp"
#include "console/values.hpp"
#include "platform/engine/clock.hpp"
#include "platform/engine/engine.hpp"

namespace fl::console {

namespace {

using std::int64_t;

// Guards the commands that set or shift the local clock. sim_clock() is null on the system clock,
// so the exception comes before the dereference.
SimClock& sim_only(Console& c) {
  if (c.sim_clock() == nullptr) throw CommandFailed("the local clock moves by command only on --clock sim");
  return *c.sim_clock();
}

int scene_index(Console& c, const Args& a, std::size_t i) {
  const SceneSource* source = c.engine().scene_source();
  if (source == nullptr) throw CommandFailed("no build order");
  const int n = source->scene_count();
  std::int64_t index = 0;
  // A text that int64 refuses is looked up as a scene name, so a number means an index: with three
  // scenes "2" loads the last one and "3" fails. A scene named "2" cannot be picked by that name
  // unless it also has index 2.
  try {
    index = a.int64(i);
  } catch (const Malformed&) {
    for (int k = 0; k < n; ++k) {
      if (source->scene_name(k) == a[i]) return k;
    }
    throw CommandFailed("no scene \"" + a[i] + "\" in the build order");
  }
  if (index < 0 || index >= n) throw CommandFailed("no scene with build index " + a[i]);
  return static_cast<int>(index);
}

// More frames than one command should run: a typo of a few digits, not a plan.
constexpr std::uint64_t kMaxFrames = 100'000'000;

void frames(Console& c, const Args& a) {
  a.need(1);
  const std::uint64_t n = a.count(0);
  if (n > kMaxFrames) throw Malformed("at most " + std::to_string(kMaxFrames) + " frames at a time");
  c.run_frames(n);
}

void step(Console& c, const Args& a) {
  a.need(1);
  const double ms = a.number(0);
  // A step of 0 is allowed: frames then run on the simulated clock without time passing, which is
  // why wait refuses to start in that state.
  if (ms < 0.0 || ms > 3'600'000.0) throw Malformed("the frame step is 0 to 3600000 ms");
  c.set_frame_step(ms / 1000.0);
}

void wait(Console& c, const Args& a) {
  a.need(1);
  const double seconds = a.number(0);
  if (seconds < 0.0 || seconds > 1e7) throw Malformed("wait takes 0 to 10000000 seconds");
  if (c.sim_clock() != nullptr) {
    if (c.frame_step() <= 0.0) throw CommandFailed("with a frame step of 0 no time passes: set a step first");
    // Whole frames that reach S; the small term absorbs S/step landing a hair above a whole number.
    const double n = std::ceil(seconds / c.frame_step() - 1e-9);
    // With a step of 300 ms, "wait 1" gives 3.33, rounded up to 4 frames or 1.2 simulated seconds;
    // "wait 0" runs none. The limit is tested on the double because casting a value too large for
    // uint64_t would be undefined.
    if (n > static_cast<double>(kMaxFrames))
      throw Malformed("that is more than " + std::to_string(kMaxFrames) + " frames: raise the step");
    c.run_frames(static_cast<std::uint64_t>(n));
    return;
  }
  // On the system clock the end is a point in real time. Each run_frames(1) sleeps until its frame
  // is due, so with a step above 0 the loop does not spin, and the last frame may overrun the end
  // a little.
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                          std::chrono::duration<double>(seconds));
  while (std::chrono::steady_clock::now() < end) c.run_frames(1);
}

void load(Console& c, const Args& a) {
  a.need(1);
  c.engine().load_scene_now(scene_index(c, a, 0));
}

void press(Console& c, const Args& a) {
  a.need(1);
  // object_at has already thrown for an unknown path. The two refusals are printed and return
  // normally, so a script goes on past them, while a missing Button fails the command and stops
  // the script.
  switch (c.engine().press(c.object_at(a[0]))) {
    case PressResult::pressed:
      return;
    case PressResult::inactive:
      c.out() << "refused: " << a[0] << " is not active\n";
      return;
    case PressResult::not_pressable:
      c.out() << "refused: the button on " << a[0] << " is not pressable\n";
      return;
    case PressResult::no_object:
    case PressResult::no_button:
      throw CommandFailed("no Button on \"" + a[0] + "\"");
  }
}

void call(Console& c, const Args& a) {
  a.need(3);
  Component& target = c.component_at(a[0], a[1]);
  const TypeInfo& type = target.type();
  bool ok = false;
  // An operation wins over a routine of the same name. Both run inside Engine::enter, and a false
  // result from it is only printed below, so the command itself still counts as done.
  if (const OperationInfo* op = type.find_operation(a[2])) {
    ok = c.engine().enter(target, [&] { op->call(target); });
  } else if (type.find_routine(a[2]) != nullptr) {
    ok = c.engine().enter(target, [&] { target.start_routine(a[2]); });
  } else {
    std::string names;
    for (const OperationInfo& o : type.operations) names += (names.empty() ? "" : ", ") + o.name;
    for (const RoutineInfo& r : type.routines) names += (names.empty() ? "" : ", ") + r.name;
    throw CommandFailed("no operation \"" + a[2] + "\" on " + type.name +
                        " (it has: " + (names.empty() ? "none" : names) + ")");
  }
  if (!ok) c.out() << a[2] << " ended with an error: see the log\n";
}

void show(Console& c, const Args& a) {
  a.need(0, 1);
  c.out() << c.screen(a.size() == 1 ? std::string_view(a[0]) : std::string_view());
  if (a.size() == 1) c.out() << "  " << transform_text(c.object_at(a[0])) << "\n";
}

void get(Console& c, const Args& a) {
  a.need(3);
  Component& target = c.component_at(a[0], a[1]);
  c.out() << field_text(target, find_field(target.type(), a[2])) << "\n";
}

void setting(Console& c, const Args& a) {
  a.need(1);
  const auto value = c.engine().settings().find(a[0]);
  if (!value) {
    c.out() << a[0] << " is absent\n";
  } else if (const auto* i = std::get_if<std::int32_t>(&*value)) {
    c.out() << a[0] << " = " << *i << "\n";
  } else {
    c.out() << a[0] << " = \"" << std::get<std::string>(*value) << "\"\n";
  }
}

void set_int(Console& c, const Args& a) {
  a.need(2);
  c.engine().settings().set_int(a[0], a.int32(1));
}

void set_text(Console& c, const Args& a) {
  a.need(2);
  c.engine().settings().set_text(a[0], a[1]);
}

// The local clock stays within the years 1 to 9999, as a local date can be written.
constexpr Ticks kEndOfTime = ticks_at(10000, 1, 1);

void clock(Console& c, const Args& a) {
  // Lets up to two words through for now; each form below narrows the count once the first word
  // shows which form it is.
  a.need(0, 2);
  if (a.size() == 0) {
    c.out() << "local clock: " << c.engine().time().local_ticks() << " ticks\n";
    return;
  }
  if (a[0] == "set") {
    a.need(2);
    const int64_t ticks = a.int64(1);
    if (ticks < 0 || ticks >= kEndOfTime) throw Malformed("ticks run from 0 (0001-01-01) to the end of 9999");
    sim_only(c).set_local(ticks);
    return;
  }
  a.need(1);
  // int64 would read "500" without a sign, but here the sign is what marks a shift, so a bare
  // number is refused. The empty test comes first because front() on an empty string is undefined.
  if (a[0].empty() || (a[0].front() != '+' && a[0].front() != '-')) {
    throw Malformed("clock +MS, clock -MS or clock set TICKS");
  }
  const int64_t ms = a.int64(0);
  // Bounding ms before the multiplication keeps ms * kTicksPerMillisecond within kEndOfTime either
  // way, so the product cannot overflow.
  if (ms > kEndOfTime / kTicksPerMillisecond || ms < -kEndOfTime / kTicksPerMillisecond) {
    throw Malformed("the clock moves within the years 1 to 9999");
  }
  SimClock& sim = sim_only(c);
  const Ticks to = c.engine().time().local_ticks() + ms * kTicksPerMillisecond;
  // At local time 0, "clock -1" makes the target negative and nothing moves. This is CommandFailed
  // rather than Malformed because it depends on where the clock stands, not on how the argument is
  // written.
  if (to < 0 || to >= kEndOfTime) throw CommandFailed("the clock moves within the years 1 to 9999");
  sim.shift_local(ms * kTicksPerMillisecond);
}

void focus(Console& c, const Args& a) {
  a.need(1);
  c.engine().set_focus(a.choice(0, {"gained", "lost"}) == 0);
}

void key(Console& c, const Args& a) {
  a.need(2);
  switch (a.choice(0, {"down", "up", "tap"})) {
    case 0:
      c.engine().input().key_down(a[1]);
      break;
    case 1:
      c.engine().input().key_up(a[1]);
      break;
    // choice gives 2 for "tap", the one word left.
    default:
      c.engine().input().key_tap(a[1]);
  }
}

void button(Console& c, const Args& a) {
  a.need(2);
  if (a.choice(0, {"down", "up"}) == 0) {
    c.engine().input().button_down(a[1]);
  } else {
    c.engine().input().button_up(a[1]);
  }
}

void axis(Console& c, const Args& a) {
  a.need(2);
  const double v = a.number(1);
  // number has already refused NaN and infinity, so this test bounds whatever is left before it is
  // narrowed to float.
  if (std::fabs(v) > 1e6) throw Malformed("an axis value is within +-1000000");
  c.engine().input().set_axis(a[0], static_cast<float>(v));
}

void log(Console& c, const Args& a) {
  a.need(0);
  for (const std::string& line : c.engine().log().take_new()) c.out() << line << "\n";
}

void quit(Console& c, const Args& a) {
  a.need(0);
  // This only sets a flag; the script and interactive loops look at it before they take another
  // line.
  c.quit();
}

void help(Console& c, const Args& a) {
  a.need(0);
  c.out() << c.command_table();
}

}  // namespace

// The Console constructor calls this, so a module that later adds one of these words gets the
// duplicate error. The order here does not show in help, which lists the commands sorted by word.
void add_engine_commands(Console& c) {
  c.add_command("frames", "frames N", frames);
  c.add_command("step", "step MS", step);
  c.add_command("wait", "wait S", wait);
  c.add_command("load", "load NAME|INDEX", load);
  c.add_command("press", "press PATH", press);
  c.add_command("call", "call PATH TYPE OP", call);
  c.add_command("show", "show [PATH]  (with PATH, also its world position and rotation)", show);
  c.add_command("get", "get PATH TYPE FIELD", get);
  c.add_command("setting", "setting KEY", setting);
  c.add_command("set", "set KEY INT", set_int);
  c.add_command("set-text", "set-text KEY TEXT", set_text);
  c.add_command("clock", "clock +MS | clock -MS | clock set TICKS | clock", clock);
  c.add_command("focus", "focus gained|lost", focus);
  c.add_command("key", "key down|up|tap NAME", key);
  c.add_command("button", "button down|up NAME", button);
  c.add_command("axis", "axis NAME VALUE", axis);
  c.add_command("log", "log", log);
  c.add_command("quit", "quit", quit);
  c.add_command("help", "help", help);
}

}  // namespace fl::console
