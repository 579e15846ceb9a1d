// fightlayer: plays the demo game on standard input, or runs a script of console commands.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "console/console.hpp"
#include "console/save_location.hpp"
#include "game/register_all.hpp"
#include "platform/engine/clock.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/log.hpp"
#include "platform/scene_files/scene_folder.hpp"
#include "platform/settings/sqlite_settings.hpp"

#ifndef FIGHTLAYER_SCENES_DIR
#define FIGHTLAYER_SCENES_DIR "scenes"
#endif

namespace {

constexpr int kStartFailed = 3;

constexpr const char* kStatuses =
    "Exit status: 0 done; 1 an expect did not hold; 2 a malformed command, or one naming\n"
    "something that is not there (scripts only: play goes on); 3 the game could not start.\n"
    "The engine log goes to standard error while playing; scripts keep it in memory\n"
    "(`log` prints it). A script without --save runs on a fresh store removed at the end.\n";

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
  app.add_option("--script", script, "Run the commands of FILE (- for standard input)")->type_name("FILE");
  app.add_option("--save", save, "The stored settings file (default: the user's data folder)")->type_name("FILE");
  app.add_option("--scenes", scenes, "The folder of the build order")->type_name("DIR")->capture_default_str();
  app.add_option("--probe-url", probe_url, "The address the internet probe asks (http:// only; default http://example.com/)")->type_name("URL");
  app.add_option("--clock", clock_kind, "sim: frames move time; real: the system clock (scripts: sim, play: real)")
      ->check(CLI::IsMember({"sim", "real"}))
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
  log.set_sink(stderr);

  std::unique_ptr<SqliteSettings> settings;
  try {
    settings = SqliteSettings::open(options.save, &log);
  } catch (const std::exception& e) {
    std::cerr << "fightlayer: " << e.what() << "\n";
    return kStartFailed;
  }

  std::ifstream script_file;
  if (options.script && script != "-") {
    script_file.open(script);
    if (!script_file) {
      std::cerr << "fightlayer: " << script << ": cannot be read\n";
      return kStartFailed;
    }
  }

  SimClock sim_clock;
  SystemClock system_clock;
  Clock& clock = options.sim_clock ? static_cast<Clock&>(sim_clock) : static_cast<Clock&>(system_clock);
  Engine engine(clock, *settings, log);

  std::unique_ptr<SceneFolder> folder;
  console::Console console(options);
  try {
    folder = std::make_unique<SceneFolder>(options.scenes);
    if (folder->scene_count() == 0)
      throw std::runtime_error(options.scenes.string() + ": the build order lists no scene");
    engine.set_scene_source(folder.get());
    console::add_modules(console);
    console.attach(engine, options.sim_clock ? &sim_clock : nullptr);
    engine.load_scene_now(0);
  } catch (const std::exception& e) {
    std::cerr << "fightlayer: " << e.what() << "\n";
    return kStartFailed;
  }

  if (!options.script) return console.run_interactive();
  if (script == "-") return console.run_script(std::cin, "stdin");
  return console.run_script(script_file, script);
}
