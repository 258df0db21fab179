#include "app/Script.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace app {

namespace {

// Every kind of blank separates words alike: space, tab, line ends, form feed, vertical tab.
constexpr const char* kBlanks = " \t\r\n\v\f";

// A plain decimal number: sign, digits, a point, an exponent. No hex, no "inf" or "nan".
bool Decimal(const std::string& s) {
  // One walk from left to right: digits() moves the shared i past a run of digits and returns its
  // length. "-1.5e3" ends with i at 6, its full length, and passes; "1.5x" stops at 3 and fails.
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t from = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    return i - from;
  };
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t mantissa = digits();
  if (i < s.size() && s[i] == '.') {
    ++i;
    mantissa += digits();
  }
  // The count covers both sides of the point, so "5." and ".5" pass and "." alone does not.
  if (mantissa == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  return i == s.size();
}

std::optional<float> Number(const std::string& s) {
  if (!Decimal(s)) return std::nullopt;
  // A text such as "1e999" has the right form but overflows to infinity here, which the next test
  // turns away.
  const double v = std::strtod(s.c_str(), nullptr);
  // Anything a float cannot hold is out of every bound below anyway.
  if (!std::isfinite(v) || std::fabs(v) > 1e30) return std::nullopt;
  return static_cast<float>(v);
}

std::string Trim(const std::string& s) {
  const auto a = s.find_first_not_of(kBlanks);
  if (a == std::string::npos) return {};
  // A word was found above, so this search cannot come back empty-handed.
  const auto b = s.find_last_not_of(kBlanks);
  return s.substr(a, b - a + 1);
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> out;
  for (std::size_t at = line.find_first_not_of(kBlanks); at != std::string::npos;
       at = line.find_first_not_of(kBlanks, at)) {
    // The last word has no blank after it and the search gives npos; min turns that into the end
    // of the line. The next search then finds nothing and ends the loop.
    const std::size_t end = std::min(line.find_first_of(kBlanks, at), line.size());
    out.push_back(line.substr(at, end - at));
    at = end;
  }
  return out;
}

// A shot name becomes a file in the screenshots folder: no folders, nothing hidden.
bool GoodShotName(const std::string& n) {
  if (n.empty() || n.front() == '.') return false;
  for (char c : n)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
  return true;
}

}  // namespace

std::string ScriptError::Message(const std::string& file) const {
  return file + ":" + std::to_string(line) + ": " + reason + ": " + text;
}

// Script points run down from the top left, canvas points up from the centre. With a reference of
// 1242 x 2208, (0, 0) becomes (-621, 1104) and (621, 1104) becomes (0, 0).
engine::Vector2 ScriptToCanvas(engine::Vector2 p, engine::Vector2 reference) {
  return {p.x - reference.x / 2, reference.y / 2 - p.y};
}

ParsedScript ParseScript(const std::string& source) {
  ParsedScript out;
  if (source.size() > kMaxScriptBytes) {
    out.error = ScriptError{0, "", "the script is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MB"};
    return out;
  }
  // A byte-order mark from an editor is no part of the first line.
  const std::string_view bom = "\xEF\xBB\xBF";
  const std::string text = source.starts_with(bom) ? source.substr(bom.size()) : source;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    std::string line = raw;
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    line = Trim(line);
    if (line.empty()) continue;

    std::vector<std::string> w = Words(line);
    if (w.empty()) continue;
    // y words that follow the bottom edge, B<n>, read as their number.
    std::vector<bool> bottom(w.size() + 1, false);
    const auto bottomWord = [&](std::size_t i) {
      if (i < w.size() && w[i].size() > 1 && w[i][0] == 'B') {
        w[i].erase(0, 1);
        bottom[i] = true;
      }
    };
    if (w[0] == "tap" || w[0] == "press" || w[0] == "move") bottomWord(2);
    if (w[0] == "drag") {
      bottomWord(2);
      bottomWord(4);
    }
    auto fail = [&](const std::string& reason) {
      out.error = ScriptError{lineNo, Trim(raw), reason};
      out.commands.clear();
      return out;
    };
    ScriptCommand c;
    c.line = lineNo;
    const std::string& verb = w[0];
    const std::size_t args = w.size() - 1;
    std::vector<float> n;
    auto numbers = [&](std::size_t want) {
      if (args != want) return false;
      for (std::size_t i = 1; i <= want; ++i) {
        auto v = Number(w[i]);
        if (!v) return false;
        n.push_back(*v);
      }
      return true;
    };
    const auto point = [&](std::size_t i) {
      return std::fabs(n[i]) <= kMaxCoordinate && std::fabs(n[i + 1]) <= kMaxCoordinate;
    };

    if (verb == "wait") {
      if (!numbers(1) || n[0] < 0 || n[0] > kMaxSeconds)
        return fail("wait needs SECONDS (a number from 0 to " + std::to_string(static_cast<int>(kMaxSeconds)) + ")");
      c.kind = ScriptCommand::Kind::Wait;
      c.seconds = n[0];
    } else if (verb == "frames") {
      if (!numbers(1) || n[0] < 0 || n[0] != std::floor(n[0]) || n[0] > kMaxFrames)
        return fail("frames needs N (a whole number from 0 to " + std::to_string(kMaxFrames) + ")");
      c.kind = ScriptCommand::Kind::Frames;
      c.frames = static_cast<int>(n[0]);
    } else if (verb == "tap") {
      if (!numbers(2) || !point(0)) return fail("tap needs X Y");
      c.kind = ScriptCommand::Kind::Tap;
      c.from = {n[0], n[1]};
      c.fromBottom = bottom[2];
    } else if (verb == "drag") {
      if (!numbers(5) || !point(0) || !point(2) || n[4] < 0 || n[4] > kMaxSeconds)
        return fail("drag needs X1 Y1 X2 Y2 SECONDS");
      c.kind = ScriptCommand::Kind::Drag;
      c.from = {n[0], n[1]};
      c.to = {n[2], n[3]};
      c.fromBottom = bottom[2];
      c.toBottom = bottom[4];
      c.seconds = n[4];
    } else if (verb == "press") {
      if (!numbers(2)) return fail("press needs X Y");
      c.kind = ScriptCommand::Kind::Press;
      c.from = {n[0], n[1]};
      c.fromBottom = bottom[2];
    } else if (verb == "move") {
      if (!numbers(3) || n[2] < 0) return fail("move needs X Y SECONDS");
      c.kind = ScriptCommand::Kind::Move;
      c.to = {n[0], n[1]};
      c.toBottom = bottom[2];
      c.seconds = n[2];
    } else if (verb == "release") {
      if (args != 0) return fail("release takes nothing");
      c.kind = ScriptCommand::Kind::Release;
    } else if (verb == "key") {
      if (args != 1) return fail("key needs NAME");
      c.kind = ScriptCommand::Kind::Key;
      c.name = w[1];
      c.key = engine::KeyCodeFromName(w[1]);
      if (c.key == engine::KeyCode::None) return fail("unknown key " + w[1]);
    } else if (verb == "type") {
      // The rest of the line, as typed into the field in focus.
      if (args == 0) return fail("type needs TEXT");
      c.kind = ScriptCommand::Kind::Type;
      for (std::size_t i = 1; i <= args; ++i) c.name += (i > 1 ? " " : "") + w[i];
    } else if (verb == "open") {
      // A scene path may hold spaces: the rest of the line, as written.
      if (args == 0) return fail("open needs a scene path");
      c.kind = ScriptCommand::Kind::Open;
      c.name = Trim(line.substr(verb.size()));
    } else if (verb == "shot") {
      if (args != 1 || !GoodShotName(w[1])) return fail("shot needs NAME (a file name, no folders)");
      c.kind = ScriptCommand::Kind::Shot;
      c.name = w[1];
    } else if (verb == "timescale") {
      if (!numbers(1) || n[0] < kMinTimeScale || n[0] > kMaxTimeScale)
        return fail("timescale needs X (from 0.01 to 100)");
      c.kind = ScriptCommand::Kind::TimeScale;
      c.scale = n[0];
    } else if (verb == "mirror") {
      // Places on screen given as English reads them: mirrored while Arabic is shown.
      if (args != 1 || (w[1] != "on" && w[1] != "off")) return fail("mirror needs on or off");
      c.kind = ScriptCommand::Kind::Mirror;
      c.name = w[1];
    } else if (verb == "quit") {
      if (args != 0) return fail("quit takes nothing");
      c.kind = ScriptCommand::Kind::Quit;
    } else {
      return fail("unknown command " + verb);
    }
    out.commands.push_back(std::move(c));
  }
  return out;
}

std::optional<std::string> ReadScriptFile(const std::string& path, std::string& error) {
  std::error_code ec;
  // The size is asked before reading, so a file over the limit is refused without being loaded.
  // The error code form reports a missing file through ec instead of throwing.
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    error = "cannot read the script " + path;
    return std::nullopt;
  }
  if (size > kMaxScriptBytes) {
    error = path + ": the script is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MB";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  // Catches a file that could not be opened. An empty file sets the fail state of s, not of in, so
  // it comes back as an empty script.
  if (!in) {
    error = "cannot read the script " + path;
    return std::nullopt;
  }
  return s.str();
}

}  // namespace app
