/*
 * Reads command lines from a script or a terminal, finds the handler by the first word or by the
 * one after expect, and turns what the handler throws into an error text and an outcome. Commands
 * and hooks are registered first; attach then supplies the engine and runs the hooks, and has to
 * come before any handler that uses the engine. A script stops at the first line that fails, while
 * interactive use carries on and prints what changed. run_frames steps the engine and, on the
 * system clock, paces it.
 */
#include "console/console.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <iostream>
#include <thread>

#include "console/builtin.hpp"
#include "console/screen.hpp"
#include "console/words.hpp"
#include "platform/engine/engine.hpp"

namespace fl::console {

using SteadyClock = std::chrono::steady_clock;

Console::Console(Options options) : options_(std::move(options)), out_(&std::cout), err_(&std::cerr) {
  add_engine_commands(*this);
  add_builtin_expectations(*this);
}

Console::~Console() = default;

void Console::add_command(std::string word, std::string usage, Handler handler) {
  // execute sends an unquoted "expect" to the expectations before it searches commands_, so a
  // command of that name would not be reached.
  if (word == "expect") throw std::logic_error("expectations are added with add_expectation");
  if (!commands_.emplace(std::move(word), Entry{std::move(usage), std::move(handler)}).second) {
    throw std::logic_error("a console command is added twice: " + usage);
  }
}

void Console::add_expectation(std::string what, std::string usage, Handler handler) {
  if (!expectations_.emplace(std::move(what), Entry{std::move(usage), std::move(handler)}).second) {
    throw std::logic_error("a console expectation is added twice: " + usage);
  }
}

std::string Console::command_table() const {
  std::string out;
  // Both tables are ordered maps, so the lines come sorted by word, with the expectations after
  // the commands.
  for (const auto& [word, entry] : commands_) out += "  " + entry.usage + "\n";
  for (const auto& [word, entry] : expectations_) out += "  " + entry.usage + "\n";
  return out;
}

void Console::attach(Engine& engine, SimClock* sim_clock) {
  engine_ = &engine;
  sim_clock_ = sim_clock;
  // Hooks run in the order they were added, after engine_ is set, so engine() already works for
  // code they call.
  for (const EngineHook& hook : engine_hooks_) hook(engine, options_);
}

Engine& Console::engine() const {
  if (engine_ == nullptr) throw std::logic_error("the console has no engine yet");
  return *engine_;
}

// ---- lookups ----------------------------------------------------------------

Object& Console::object_at(std::string_view path) const {
  Scene* scene = engine().scene();
  Object* o = scene != nullptr ? scene->find(path) : nullptr;
  if (o == nullptr) throw CommandFailed("no object at \"" + std::string(path) + "\"");
  return *o;
}

const TypeInfo& Console::type_named(std::string_view type) const {
  const TypeInfo* t = registry().find(type);
  if (t == nullptr) throw CommandFailed("no component type \"" + std::string(type) + "\"");
  return *t;
}

Component& Console::component_at(std::string_view path, std::string_view type) const {
  // The type is looked up before the path, so when both are wrong the message names the type.
  const TypeInfo& t = type_named(type);
  Object& o = object_at(path);
  Component* c = o.find_component(t);
  if (c == nullptr) throw CommandFailed("no " + t.name + " on \"" + std::string(path) + "\"");
  return *c;
}

std::string Console::screen(std::string_view path) const { return render_screen(engine().scene(), path); }

// ---- frames -----------------------------------------------------------------

void Console::run_one_frame() {
  // The clock moves before the frame runs, so the frame already sees the new time.
  if (sim_clock_ != nullptr) sim_clock_->advance(step_seconds_);
  engine().run_frame();
}

void Console::run_frames(std::uint64_t n) {
  for (std::uint64_t i = 0; i < n; ++i) {
    if (sim_clock_ == nullptr) {
      // On the system clock a frame waits for its time, so N frames take N steps of real time.
      const auto now = SteadyClock::now();
      if (next_frame_ > now) std::this_thread::sleep_until(next_frame_);
      // Take a step of 10 ms and a frame due at 100. At 90 the loop sleeps until 100 and the next
      // is due at 110. At 135 the frame runs at once and the next is due at 145, so lost time is
      // dropped instead of made up by a burst of frames.
      next_frame_ = std::max(next_frame_, now) +
                    std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(step_seconds_));
    }
    run_one_frame();
  }
}

// ---- commands ---------------------------------------------------------------

Console::Outcome Console::execute(std::string_view line, const std::string& where) {
  const std::string at = where.empty() ? std::string() : where + ": ";
  // Stays null until a handler is found, so a malformed line shows a usage only when its command
  // is known.
  const Entry* entry = nullptr;
  std::string shown(line);
  while (!shown.empty() && (shown.back() == '\r' || shown.back() == '\n')) shown.pop_back();
  try {
    std::vector<Args::Word> words = split_words(line);
    if (words.empty()) return Outcome::ok;
    std::size_t skip = 1;
    if (words[0].text == "expect" && !words[0].quoted) {
      if (words.size() < 2)
        throw Malformed("expect what? (" + std::to_string(expectations_.size()) + " kinds: see help)");
      auto it = expectations_.find(words[1].text);
      if (it == expectations_.end()) throw Malformed("no expectation \"" + shown_escaped(words[1].text) + "\" (see help)");
      entry = &it->second;
      skip = 2;
    } else {
      auto it = commands_.find(words[0].text);
      if (it == commands_.end()) throw Malformed("unknown command \"" + shown_escaped(words[0].text) + "\" (see help)");
      entry = &it->second;
    }
    // For "expect ad-shown banner yes" skip is 2, so the handler sees "banner" as argument 0 and
    // "yes" as argument 1.
    words.erase(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(skip));
    entry->handler(*this, Args(std::move(words)));
    return Outcome::ok;
  } catch (const Malformed& e) {
    out().flush();  // what the command printed comes before what went wrong
    *err_ << at << "malformed command: " << shown << "\n  " << e.what() << "\n";
    if (entry != nullptr) *err_ << "  usage: " << entry->usage << "\n";
    return Outcome::malformed;
  } catch (const ExpectationFailed& e) {
    out().flush();
    *err_ << at << "expectation failed: " << shown << "\n  found: " << e.what() << "\n";
    return Outcome::expectation_failed;
  } catch (const std::exception& e) {
    // CommandFailed ends up here with every other std::exception, such as the out_of_range that
    // Args throws for an index past the last word. The two handlers above must stay first, since
    // their types also derive from std::exception and would be caught here.
    out().flush();
    *err_ << at << shown << "\n  " << e.what() << "\n";
    return Outcome::failed;
  }
}

int Console::run_script(std::istream& in, const std::string& source) {
  std::string line;
  std::size_t number = 0;
  while (!quit_ && std::getline(in, line)) {
    ++number;
    // Editors that save UTF-8 with a byte-order mark put it before the first command.
    if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
    switch (execute(line, source + ":" + std::to_string(number))) {
      case Outcome::ok:
        break;
      case Outcome::expectation_failed:
        return 1;
      case Outcome::malformed:
      case Outcome::failed:
        return 2;
    }
  }
  // getline stops in the same way at the end of the input and on a read error; bad() tells the two
  // apart.
  if (in.bad()) {
    *err_ << source << ": cannot be read\n";
    return 2;
  }
  return 0;
}

void Console::handle_line(std::string_view line) {
  execute(line, {});
  // After quit the changes are not reported, even if the line made some.
  if (!quit_) out() << changes_.changes(engine()) << std::flush;
}

int Console::run_interactive() {
  const bool tty = isatty(STDIN_FILENO) != 0;
  const bool live = sim_clock_ == nullptr;  // frames run by themselves between commands
  out() << screen();
  changes_.take_screen(engine());
  out() << changes_.changes(engine());  // what the first scene's load logged, played and stored
  std::string pending;
  char buffer[4096];
  next_frame_ = SteadyClock::now();
  bool prompt = true;
  while (!quit_) {
    if (tty && prompt) out() << "> " << std::flush;
    prompt = false;
    bool input = true;
    if (live) {
      const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next_frame_ - SteadyClock::now()).count();
      pollfd fd{STDIN_FILENO, POLLIN, 0};
      // Waits for input only until the next frame is due. A negative timeout would make poll block
      // without end, so an overdue frame still waits 1 ms. With 12.7 ms left the timeout is 12,
      // and run_frames sleeps through the rest.
      const int ready = poll(&fd, 1, static_cast<int>(std::clamp<long long>(wait, 1, 1000)));
      if (ready < 0 && errno != EINTR) return 2;
      input = ready > 0;
      if (!input) {
        run_frames(1);
        const std::string changed = changes_.changes(engine());
        if (!changed.empty()) {
          // The leading line break moves off the prompt already on the screen, and prompt = true
          // has it written again below the changes.
          out() << "\n" << changed << std::flush;
          prompt = true;
        }
        continue;
      }
    }
    // Reads the descriptor itself because poll cannot see text that a buffered stream such as
    // std::cin has already taken. On the simulated clock this call blocks, so there frames run
    // only by command.
    const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;  // end of input
    pending.append(buffer, static_cast<std::size_t>(got));
    std::size_t newline = 0;
    // One read may bring several lines or a part of one: "fra" followed by "mes 3\nlog\n" runs two
    // commands. An unfinished tail stays in pending for the next read.
    while (!quit_ && (newline = pending.find('\n')) != std::string::npos) {
      const std::string line = pending.substr(0, newline);
      pending.erase(0, newline + 1);
      handle_line(line);
    }
    prompt = true;
  }
  // A last line without a line break is still run, unless quit came before it.
  if (!quit_ && !pending.empty()) handle_line(pending);
  return 0;
}

}  // namespace fl::console
