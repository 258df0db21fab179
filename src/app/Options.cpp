#include "app/Options.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace app {

namespace {

std::optional<float> ParseNumber(const std::string& s) {
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  const float v = std::strtof(s.c_str(), &end);
  if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

OptionEnvironment CurrentEnvironment() {
  OptionEnvironment env;
  if (const char* x = std::getenv("XDG_DATA_HOME")) env.xdgDataHome = x;
  if (const char* h = std::getenv("HOME")) env.home = h;
  return env;
}

std::string DefaultDataDir(const OptionEnvironment& env) {
  // XDG asks that a relative XDG_DATA_HOME be ignored.
  if (!env.xdgDataHome.empty() && env.xdgDataHome.front() == '/') return env.xdgDataHome + "/dominoes";
  if (!env.home.empty()) return env.home + "/.local/share/dominoes";
  return ".dominoes";
}

std::string HelpText() {
  return "Usage: dominoes [options]\n"
         "\n"
         "  --data-dir DIR      where the game keeps its files (default $XDG_DATA_HOME/dominoes,\n"
         "                      else ~/.local/share/dominoes); made if missing\n"
         "  --headless          no window: frames are drawn offscreen in software, sound goes\n"
         "                      to the dummy driver\n"
         "  --script FILE       drive the game from a script, one command a line:\n"
         "                        wait SECONDS, frames N, tap X Y, drag X1 Y1 X2 Y2 SECONDS,\n"
         "                        key NAME, shot NAME, timescale X, quit\n"
         "                      coordinates in reference units (1242 x 2208) from the top left\n"
         "  --screenshots DIR   where `shot NAME` writes NAME.png (default: the current folder)\n"
         "  --time-scale X      run the game clock X times as fast (default 1)\n"
         "  --offline           the network reads as unreachable\n"
         "  --country CC        the country the device reports (two letters)\n"
         "  --window-scale S    start the window at S times the reference size (default 0.333)\n"
         "  --renderer R        draw the window with software, opengl or auto (default: software\n"
         "                      when the machine has no GPU, else the GPU)\n"
         "  --seed N            seed the game's random source, so a scripted run deals and\n"
         "                      plays the same way every time (default: unseeded)\n"
         "  --debug-keys        W: the player wins the game, L: the computer wins it,\n"
         "                      S: the player wins with the streak at nine\n"
         "  --scene PATH        open this scene first, e.g. \"00 Showcase/Showcase\"\n"
         "  --dump-prefs        print the stored settings and progress (prefs.db of the data\n"
         "                      folder) as one JSON object, and exit\n"
         "  --help              this text\n"
         "\n"
         "Runs with a script step a fixed 1/60 s a frame; exit status 2 means a bad script line.\n";
}

ParsedOptions ParseOptions(const std::vector<std::string>& args, const OptionEnvironment& env) {
  ParsedOptions out;
  Options& o = out.options;
  bool dataDirGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string flag = args[i];
    std::optional<std::string> inlineValue;
    if (const auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = flag.substr(eq + 1);
      flag = flag.substr(0, eq);
    }
    auto value = [&]() -> std::optional<std::string> {
      if (inlineValue) return inlineValue;
      if (i + 1 < args.size()) return args[++i];
      return std::nullopt;
    };
    auto fail = [&](const std::string& why) {
      out.error = flag + ": " + why;
      return out;
    };
    auto noValue = [&] { return !inlineValue.has_value(); };

    if (flag == "--help" || flag == "-h") {
      o.help = true;
    } else if (flag == "--headless" && noValue()) {
      o.headless = true;
    } else if (flag == "--offline" && noValue()) {
      o.offline = true;
    } else if (flag == "--debug-keys" && noValue()) {
      o.debugKeys = true;
    } else if (flag == "--dump-prefs" && noValue()) {
      o.dumpPrefs = true;
    } else if (flag == "--data-dir" || flag == "--script" || flag == "--screenshots" || flag == "--scene") {
      auto v = value();
      if (!v || v->empty()) return fail("needs a path");
      if (flag == "--data-dir") o.dataDir = *v, dataDirGiven = true;
      if (flag == "--script") o.scriptPath = *v;
      if (flag == "--screenshots") o.screenshotsDir = *v;
      if (flag == "--scene") o.scene = *v;
    } else if (flag == "--time-scale" || flag == "--window-scale") {
      auto v = value();
      if (!v) return fail("needs a number");
      auto n = ParseNumber(*v);
      if (!n || *n <= 0) return fail("needs a number above 0, not \"" + *v + "\"");
      if (flag == "--time-scale") {
        if (*n > 100) return fail("at most 100");
        o.timeScale = *n;
      } else {
        if (*n < 0.05f || *n > 4) return fail("between 0.05 and 4");
        o.windowScale = *n;
      }
    } else if (flag == "--renderer") {
      auto v = value();
      if (!v || (*v != "software" && *v != "opengl" && *v != "auto")) return fail("needs software, opengl or auto");
      o.renderer = *v;
    } else if (flag == "--seed") {
      auto v = value();
      if (!v || v->empty() || v->size() > 18 || v->find_first_not_of("0123456789") != std::string::npos ||
          std::stoull(*v) == 0)
        return fail("needs a whole number above 0");
      o.seed = std::stoull(*v);
    } else if (flag == "--country") {
      auto v = value();
      if (!v || v->size() != 2 || !std::isalpha(static_cast<unsigned char>((*v)[0])) ||
          !std::isalpha(static_cast<unsigned char>((*v)[1])))
        return fail("needs a two-letter country code");
      o.country = {static_cast<char>(std::toupper(static_cast<unsigned char>((*v)[0]))),
                   static_cast<char>(std::toupper(static_cast<unsigned char>((*v)[1])))};
    } else {
      out.error = "unknown option " + args[i] + " (see --help)";
      return out;
    }
  }
  if (!dataDirGiven) o.dataDir = DefaultDataDir(env);
  return out;
}

}  // namespace app
