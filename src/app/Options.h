#pragma once
// The command line of `dominoes`.

#include <cstdint>
#include <string>
#include <vector>

namespace app {

struct Options {
  std::string dataDir;        // resolved: --data-dir, else the XDG default
  bool headless = false;
  std::string scriptPath;
  std::string screenshotsDir;  // empty: the current folder
  float timeScale = 1;         // how fast the game clock runs against the run's own
  bool offline = false;
  std::string country;         // two letters, upper case; empty: the device's own
  float windowScale = 1.f / 3.f;  // start size as a share of the reference area
  std::string windowSize;         // "WxH" from --window-size; empty: windowScale decides
  int windowWidth = 0;            // resolved from windowSize; 0 when not given
  int windowHeight = 0;
  std::string renderer = "auto";  // the window's renderer: software, opengl or auto
  bool debugKeys = false;
  std::uint64_t seed = 0;      // 0: unseeded
  std::string scene;          // open this scene first instead of the game's own first one
  bool dumpPrefs = false;      // print the key-value store as JSON and exit
  bool verbose = false;        // also show the debug notes a player does not need
  std::string backend;         // a dominoes-server to play against; empty: the embedded backend
  bool mute = false;           // sound and music off for this run; stored switches kept
  std::string audioLog;        // write every clip played to this file
  std::string frameLog;        // with a script: write one line per frame to this file
  bool help = false;
};

struct ParsedOptions {
  Options options;
  std::string error;  // empty when the line was good
  bool ok() const { return error.empty(); }
};

// The environment the defaults come from, passed in so parsing stays pure.
struct OptionEnvironment {
  std::string xdgDataHome;
  std::string home;
};

ParsedOptions ParseOptions(const std::vector<std::string>& args, const OptionEnvironment& env);
OptionEnvironment CurrentEnvironment();
std::string DefaultDataDir(const OptionEnvironment& env);
std::string HelpText();

}  // namespace app
