// fightlayer: plays the demo game on standard input, or runs a script of console commands.

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include <sys/stat.h>

#include "ads/probe_address.hpp"
#include "console/console.hpp"
#include "console/save_location.hpp"
#include "console/written_keys.hpp"
#include "game/register_all.hpp"
#include "platform/engine/clock.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/log.hpp"
#include "platform/scene_files/scene_folder.hpp"
#include "platform/settings/sqlite_settings.hpp"
#include "platform/settings/unsaved_retry.hpp"

#ifndef FIGHTLAYER_SCENES_DIR
#define FIGHTLAYER_SCENES_DIR "scenes"
#endif

namespace {

constexpr int kStartFailed = 3;
constexpr int kUnsaved = 4;

constexpr const char* kStatuses =
    "Exit status: 0 done; 1 an expect did not hold; 2 a malformed command, or one naming\n"
    "something that is not there; 3 the game could not start; 4 the run ended with settings\n"
    "the disk did not take (the message says how many). 1 and 2 end scripts only: play says\n"
    "what went wrong and goes on.\n"
    "Play runs frames by itself between commands; input that comes all at once (a file or a\n"
    "here-document) moves on only through `wait S` or `frames N`.\n"
    "Play prints what changed after each command (objects shown or hidden, labels, pressable\n"
    "buttons, stored values written, sounds, engine log lines); `show` prints the whole screen.\n"
    "Scripts write each engine log line to standard error as it comes and keep the log in\n"
    "memory for `log` and `expect log`. A script without --save runs on a fresh store removed\n"
    "at the end.\n";

// A file name given on the command line must name something.
CLI::Validator not_empty() {
  return CLI::Validator([](std::string& value) { return value.empty() ? std::string("an empty file name") : std::string(); },
                        "");
}

// Opens the script before the store: a script that cannot be read must not leave a save behind,
// and a pipe waiting for its writer must not hold the store open meanwhile.
bool open_script(const std::string& script, std::ifstream& in) {
  struct stat st {};
  std::string problem;
  if (::stat(script.c_str(), &st) != 0) {
    problem = std::strerror(errno);
  } else if (S_ISDIR(st.st_mode)) {
    problem = std::strerror(EISDIR);
  } else {
    in.open(script);
    if (!in) problem = std::strerror(errno != 0 ? errno : EIO);
  }
  if (problem.empty()) return true;
  std::cerr << "fightlayer: script \"" << script << "\" cannot be read: " << problem << "\n";
  return false;
}

// Values the disk did not take are tried once more; what is still unsaved turns the run's
// status into one of its own, since the game told the player they were set.
int unsaved_status(fl::SqliteSettings& settings, int status) {
  if (settings.flush()) return status;
  std::cerr << "fightlayer: " << settings.unsaved_count() << " settings could not be saved in \""
            << settings.path().string() << "\": " << settings.last_error() << "\n";
  return kUnsaved;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace fl;
  namespace fs = std::filesystem;

  register_all_components();

  std::string script;
  std::string save;
  std::string scenes = FIGHTLAYER_SCENES_DIR;
  std::string probe_url;
  std::string clock_kind;

  CLI::App app{"fightlayer: plays the demo game (commands on standard input), or runs a script of commands."};
  app.add_option("--script", script, "Run the commands of FILE (- for standard input)")->type_name("FILE")->check(not_empty());
  app.add_option("--save", save, "The stored settings file (default: the user's data folder)")
      ->type_name("FILE")
      ->check(not_empty());
  app.add_option("--scenes", scenes, "The folder of the build order")->type_name("DIR")->capture_default_str();
  app.add_option("--probe-url", probe_url, "The address the internet probe asks (http:// only; default http://example.com/)")->type_name("URL");
  app.add_option("--clock", clock_kind, "sim: frames move time; real: the system clock (scripts: sim, play: real)")
      ->check(CLI::IsMember({"sim", "real"}).description(""))  // the type name lists them already
      ->type_name("sim|real");

  console::Options options;
  console::Console help_table(options);
  console::add_modules(help_table);
  app.footer("Commands (one a line; # starts a comment; a text with blanks goes in double quotes):\n" +
             help_table.command_table() + "\n" + kStatuses);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int status = app.exit(e);
    return status == 0 ? 0 : 2;
  }

  options.script = !script.empty();
  options.sim_clock = clock_kind.empty() ? options.script : clock_kind == "sim";
  options.scenes = scenes;
  options.probe_url = probe_url;
  // Refused before anything is opened, like a script that cannot be read.
  // An empty address given on purpose is refused too, not taken for the default.
  if (app.count("--probe-url") > 0 && !is_plain_http(probe_url)) {
    std::cerr << "fightlayer: " << refused_probe_address(probe_url) << "\n";
    return kStartFailed;
  }

  std::ifstream script_file;
  if (options.script && script != "-" && !open_script(script, script_file)) return kStartFailed;

  // The scenes are read before the store too: a run without a game leaves no save behind.
  std::unique_ptr<SceneFolder> folder;
  try {
    folder = std::make_unique<SceneFolder>(options.scenes);
    if (folder->scene_count() == 0)
      throw std::runtime_error(options.scenes.string() + ": the build order lists no scene");
  } catch (const std::exception& e) {
    std::cerr << "fightlayer: " << e.what() << "\n";
    return kStartFailed;
  }

  std::optional<console::ScratchFolder> scratch;  // outlives the store below
  try {
    if (!save.empty()) {
      options.save = save;
    } else if (options.script) {
      scratch.emplace();
      options.save = scratch->path() / "save.db";
    } else {
      options.save = console::default_save_file();
    }
  } catch (const std::exception& e) {
    std::cerr << "fightlayer: " << e.what() << "\n";
    return kStartFailed;
  }

  Log log;
  if (options.script) log.set_sink(stderr);  // play prints the log among its changes

  std::unique_ptr<SqliteSettings> settings;
  try {
    settings = SqliteSettings::open(options.save, &log);
  } catch (const std::exception& e) {
    std::cerr << "fightlayer: " << e.what() << "\n";
    return kStartFailed;
  }

  SimClock sim_clock;
  SystemClock system_clock;
  Clock& clock = options.sim_clock ? static_cast<Clock&>(sim_clock) : static_cast<Clock&>(system_clock);
  // Play reports the values written; scripts read them with `setting`.
  console::WrittenKeys written(*settings);
  Engine engine(clock, options.script ? static_cast<Settings&>(*settings) : static_cast<Settings&>(written), log);
  // Values the disk refused are tried again about once a second of real time, between frames.
  engine.add_package(std::make_unique<UnsavedRetry>(*settings));

  console::Console console(options);
  try {
    engine.set_scene_source(folder.get());
    console::add_modules(console);
    if (!options.script) console.report_writes(&written);
    console.attach(engine, options.sim_clock ? &sim_clock : nullptr);
    engine.load_scene_now(0);
  } catch (const std::exception& e) {
    std::cerr << "fightlayer: " << e.what() << "\n";
    return unsaved_status(*settings, kStartFailed);
  }

  int status = 0;
  if (!options.script) {
    status = console.run_interactive();
  } else if (script == "-") {
    status = console.run_script(std::cin, "stdin");
  } else {
    status = console.run_script(script_file, script);
  }
  return unsaved_status(*settings, status);
}
