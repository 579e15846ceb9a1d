#pragma once
// The console that drives the engine: one command per line, from a person or a script.
//
// Extending it. A module is one .cpp file in app/console/ that defines
//
//   void fl::console::NAME_module(Console& console);
//
// and one line `FL_CONSOLE_MODULE(NAME)` in app/console/modules.def. The function runs once,
// before the engine exists (so that --help can list every command), and adds to the console:
//
//   console.add_command("ads", "ads video complete|closed|failed|unavailable", handler);
//   console.add_expectation("ad", "expect ad REQUEST N", handler);   // the `expect ad ...` form
//   console.on_engine_built([](Engine& engine, const Options& options) {
//     engine.add_package(std::make_unique<SimulatedAds>());           // before build index 0 loads
//   });
//
// A handler gets the console and the command's arguments (the words after its own word, or after
// `expect WHAT`). It reports through exceptions: `Malformed` (wrong arguments: the usage is shown,
// and a script ends with status 2), `CommandFailed` (an unknown path, type, field or operation, or
// a command that cannot run here: status 2), `ExpectationFailed` (what was found instead: status 1).
// After every command, play prints what changed (see changes.hpp). Handlers print with `console.out()`. The hooks
// and handlers read the command line's choices in `Options` (--probe-url among them).

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/changes.hpp"

namespace fl {
class Engine;
class Object;
class Component;
class SimClock;
struct TypeInfo;
}  // namespace fl

namespace fl::console {

struct Options {
  std::filesystem::path save;    // the stored settings file
  std::filesystem::path scenes;  // the folder of the build order
  std::string probe_url;         // the internet probe's address; empty: the game's own
  bool sim_clock = true;
  bool script = false;  // commands come from --script, not from a person
};

class Malformed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
class CommandFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// what(): what was found in place of what was expected.
class ExpectationFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The arguments of one command. The readers throw Malformed naming the argument.
class Args {
 public:
  struct Word {
    std::string text;
    bool quoted = false;  // "absent" in quotes is a text, not the word absent
  };
  explicit Args(std::vector<Word> words) : words_(std::move(words)) {}

  std::size_t size() const { return words_.size(); }
  const std::string& operator[](std::size_t i) const { return words_.at(i).text; }
  bool quoted(std::size_t i) const { return words_.at(i).quoted; }

  // Exactly n arguments, or between min and max.
  void need(std::size_t n) const { need(n, n); }
  void need(std::size_t min, std::size_t max) const;
  std::int32_t int32(std::size_t i) const;
  std::int64_t int64(std::size_t i) const;
  double number(std::size_t i) const;
  std::uint64_t count(std::size_t i) const;  // a whole number, 0 or more
  bool yes_no(std::size_t i) const;
  // One of the given words; gives its position in the list.
  std::size_t choice(std::size_t i, std::initializer_list<std::string_view> words) const;

 private:
  std::vector<Word> words_;
};

class Console {
 public:
  using Handler = std::function<void(Console&, const Args&)>;
  using EngineHook = std::function<void(Engine&, const Options&)>;

  explicit Console(Options options);
  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  void add_command(std::string word, std::string usage, Handler handler);
  void add_expectation(std::string what, std::string usage, Handler handler);
  void on_engine_built(EngineHook hook) { engine_hooks_.push_back(std::move(hook)); }

  // Every command's usage, one a line, for --help and `help`.
  std::string command_table() const;

  // Wiring, for main: the hooks run in `attach`, before the first scene loads.
  void attach(Engine& engine, SimClock* sim_clock);
  // Runs commands until the end of input or `quit`; gives the exit status.
  int run_script(std::istream& in, const std::string& source);
  int run_interactive();

  // ---- for handlers ----
  Engine& engine() const;
  SimClock* sim_clock() const { return sim_clock_; }  // null on the system clock
  const Options& options() const { return options_; }
  std::ostream& out() const { return *out_; }
  // Where results go (standard output) and where errors and failed expectations go (standard error).
  void set_output(std::ostream& out, std::ostream& errors) {
    out_ = &out;
    err_ = &errors;
  }

  // Lookups that throw CommandFailed naming what is not there.
  Object& object_at(std::string_view path) const;
  const TypeInfo& type_named(std::string_view type) const;
  Component& component_at(std::string_view path, std::string_view type) const;

  // Frames of the frame step; on the system clock they keep to real time.
  void run_frames(std::uint64_t n);
  double frame_step() const { return step_seconds_; }
  void set_frame_step(double seconds) { step_seconds_ = seconds; }
  // Play reports the stored values written through `writes` (the engine's store, wrapped).
  void report_writes(WrittenKeys* writes) { changes_ = ChangeTracker(writes); }
  // What `show` prints: the active objects under `path` (empty: the whole scene).
  std::string screen(std::string_view path = {}) const;
  void quit() { quit_ = true; }

 private:
  struct Entry {
    std::string usage;
    Handler handler;
  };
  enum class Outcome { ok, expectation_failed, malformed, failed };
  Outcome execute(std::string_view line, const std::string& where);
  void run_one_frame();
  void handle_line(std::string_view line);

  Options options_;
  std::map<std::string, Entry, std::less<>> commands_;
  std::map<std::string, Entry, std::less<>> expectations_;
  std::vector<EngineHook> engine_hooks_;
  Engine* engine_ = nullptr;
  SimClock* sim_clock_ = nullptr;
  double step_seconds_ = 1.0 / 60.0;
  std::ostream* out_;
  std::ostream* err_;
  bool quit_ = false;
  std::chrono::steady_clock::time_point next_frame_{};  // on the system clock: when the next frame is due
  ChangeTracker changes_;
};

// Adds the commands of every module listed in modules.def.
void add_modules(Console& console);

}  // namespace fl::console
