#include "app/Options.h"

#include <cstdlib>

#include <CLI/CLI.hpp>

#include "app/OptionChecks.h"

namespace app {

namespace {

// Every flag of the game, one line each, bound to its field; --help is made from these.
void Define(CLI::App& cli, Options& o) {
  ApplyCommonSettings(cli);
  cli.set_help_flag("-h,--help", "this text");
  cli.add_option("--data-dir", o.dataDir,
                 "where the game keeps its files (default $XDG_DATA_HOME/dominoes,\n"
                 "else ~/.local/share/dominoes); made if missing")
      ->type_name("DIR")
      ->check(NonEmptyPath());
  cli.add_flag("--headless", o.headless,
               "no window: frames are drawn offscreen in software, sound goes\nto the dummy driver");
  cli.add_option("--script", o.scriptPath,
                 "drive the game from a script, one command a line:\n"
                 "  wait SECONDS, frames N, tap X Y, drag X1 Y1 X2 Y2 SECONDS,\n"
                 "  press X Y, move X Y SECONDS, release (a drag held across\n"
                 "  other commands), key NAME, type TEXT, shot NAME, timescale X,\n"
                 "  open SCENE PATH (pushed one level up, as the game opens an overlay),\n"
                 "  mirror on|off (places as English reads them, mirrored in Arabic), quit\n"
                 "key names: a-z, 0-9, escape (esc, back), return (enter), space,\n"
                 "  backspace, tab, left, right, up, down, f1, f2\n"
                 "coordinates in reference units (1242 x 2208) from the top left")
      ->type_name("FILE")
      ->check(NonEmptyPath());
  cli.add_option("--screenshots", o.screenshotsDir, "where `shot NAME` writes NAME.png, as big as the window (1242 x 2208\nheadless); default: the current folder")
      ->type_name("DIR")
      ->check(NonEmptyPath());
  cli.add_option("--time-scale", o.timeScale, "run the game clock X times as fast (default 1)")
      ->type_name("X")
      ->check(NumberIn(0, 100, false));
  cli.add_flag("--offline", o.offline, "the network reads as unreachable");
  cli.add_option("--country", o.country, "the country the device reports (two letters)")
      ->type_name("CC")
      ->transform(CountryCode());
  cli.add_option("--window-scale", o.windowScale, "start the window at S times the reference size (default 0.333)")
      ->type_name("S")
      ->check(NumberIn(0.05f, 4, true));
  cli.add_option("--window-size", o.windowSize,
                 "start the window at W x H window units (e.g. 414x896 for 9:19.5,\n"
                 "600x800 for 3:4); the game is letterboxed in it; wins over --window-scale")
      ->type_name("WxH")
      ->check(WindowSize());
  cli.add_option("--renderer", o.renderer,
                 "draw the window with software, opengl or auto (default: software\nwhen the machine has no GPU, else the GPU)")
      ->type_name("R")
      ->check(CLI::IsMember({"software", "opengl", "auto"}));
  cli.add_option("--seed", o.seed,
                 "seed the game's random source, so a scripted run deals and\n"
                 "plays the same way every time (default: unseeded)")
      ->type_name("N")
      ->check(WholeNumber(1));
  cli.add_flag("--debug-keys", o.debugKeys,
               "W: the player wins the game, L: the computer wins it,\nS: the player wins with the streak at nine,\nV: a rewarded advertisement for 100 coins");
  cli.add_option("--scene", o.scene, "open this scene first, e.g. \"00 Showcase/Showcase\"")
      ->type_name("PATH")
      ->check(NonEmptyPath());
  cli.add_flag("--mute", o.mute, "start with sound and music off for this run; the stored\nswitches stay as they are");
  cli.add_option("--audio-log", o.audioLog, "write one line per clip played: seconds, clip, volume")
      ->type_name("FILE")
      ->check(NonEmptyPath());
  cli.add_option("--frame-log", o.frameLog,
                 "with --script: write one line per frame (its start, its work, the\nprocess's CPU time and memory, the script line) for the benchmarks")
      ->type_name("FILE")
      ->check(NonEmptyPath());
  cli.add_flag("--dump-prefs", o.dumpPrefs,
               "print the stored settings and progress (prefs.db of the data\n"
               "folder) as one JSON object, and exit");
  cli.add_flag("--verbose", o.verbose, "also print the debug notes a player does not need");
  cli.add_option("--backend", o.backend, "play against a dominoes-server at URL (http://HOST:PORT); also\nread from \"backend\" in settings.json of the data folder")->type_name("URL");
  cli.footer("Runs with a script step a fixed 1/60 s a frame; exit status 2 means a bad script line.");
}

}  // namespace

OptionEnvironment CurrentEnvironment() {
  OptionEnvironment env;
  // getenv returns null for an unset variable, which a std::string must not be built from. Unset
  // and empty therefore look the same to DefaultDataDir.
  if (const char* x = std::getenv("XDG_DATA_HOME")) env.xdgDataHome = x;
  if (const char* h = std::getenv("HOME")) env.home = h;
  return env;
}

std::string DefaultDataDir(const OptionEnvironment& env) {
  // XDG asks that a relative XDG_DATA_HOME be ignored.
  if (!env.xdgDataHome.empty() && env.xdgDataHome.front() == '/') return env.xdgDataHome + "/dominoes";
  // With "/data" as xdgDataHome the result is "/data/dominoes". With "data" it comes here, and a
  // home of "/home/me" gives "/home/me/.local/share/dominoes". With no home either, the folder is
  // relative to the current one.
  if (!env.home.empty()) return env.home + "/.local/share/dominoes";
  return ".dominoes";
}

std::string HelpText() {
  CLI::App cli("", "dominoes");
  // Define needs fields to bind to, and they have to live as long as the parser uses them; no
  // words are parsed into these.
  Options unused;
  Define(cli, unused);
  return cli.help();
}

ParsedOptions ParseOptions(const std::vector<std::string>& args, const OptionEnvironment& env) {
  ParsedOptions out;
  CLI::App cli("", "dominoes");
  // The parser keeps references into out.options, so out must stay where it is until the parse is
  // done.
  Define(cli, out.options);
  // The parser takes the words last first.
  std::vector<std::string> words(args.rbegin(), args.rend());
  // CallForHelp is itself a ParseError, so its handler has to come first, or --help would be
  // reported as an error.
  try {
    cli.parse(words);
  } catch (const CLI::CallForHelp&) {
    out.options.help = true;
  } catch (const CLI::ParseError& e) {
    out.error = ErrorText(e);
  }
  // The result can be ignored: the WindowSize check already accepted this text through the same
  // function.
  if (out.ok() && !out.options.windowSize.empty())
    SplitWindowSize(out.options.windowSize, out.options.windowWidth, out.options.windowHeight);
  // This also runs after --help or an error, so dataDir is filled in whatever the outcome.
  if (out.options.dataDir.empty()) out.options.dataDir = DefaultDataDir(env);
  return out;
}

}  // namespace app
