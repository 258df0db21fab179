#include "app/Script.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace app {

namespace {

std::optional<float> Number(const std::string& s) {
  char* end = nullptr;
  const float v = std::strtof(s.c_str(), &end);
  if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::string Trim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  const auto b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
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

engine::Vector2 ScriptToCanvas(engine::Vector2 p, engine::Vector2 reference) {
  return {p.x - reference.x / 2, reference.y / 2 - p.y};
}

ParsedScript ParseScript(const std::string& text) {
  ParsedScript out;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    std::string line = raw;
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    line = Trim(line);
    if (line.empty()) continue;

    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string t; words >> t;) w.push_back(t);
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

    if (verb == "wait") {
      if (!numbers(1) || n[0] < 0) return fail("wait needs SECONDS (a number, 0 or more)");
      c.kind = ScriptCommand::Kind::Wait;
      c.seconds = n[0];
    } else if (verb == "frames") {
      if (!numbers(1) || n[0] < 0 || n[0] != std::floor(n[0]) || n[0] > 1e7f)
        return fail("frames needs N (a whole number, 0 or more)");
      c.kind = ScriptCommand::Kind::Frames;
      c.frames = static_cast<int>(n[0]);
    } else if (verb == "tap") {
      if (!numbers(2)) return fail("tap needs X Y");
      c.kind = ScriptCommand::Kind::Tap;
      c.from = {n[0], n[1]};
    } else if (verb == "drag") {
      if (!numbers(5) || n[4] < 0) return fail("drag needs X1 Y1 X2 Y2 SECONDS");
      c.kind = ScriptCommand::Kind::Drag;
      c.from = {n[0], n[1]};
      c.to = {n[2], n[3]};
      c.seconds = n[4];
    } else if (verb == "press") {
      if (!numbers(2)) return fail("press needs X Y");
      c.kind = ScriptCommand::Kind::Press;
      c.from = {n[0], n[1]};
    } else if (verb == "move") {
      if (!numbers(3) || n[2] < 0) return fail("move needs X Y SECONDS");
      c.kind = ScriptCommand::Kind::Move;
      c.to = {n[0], n[1]};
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
    } else if (verb == "shot") {
      if (args != 1 || !GoodShotName(w[1])) return fail("shot needs NAME (a file name, no folders)");
      c.kind = ScriptCommand::Kind::Shot;
      c.name = w[1];
    } else if (verb == "timescale") {
      if (!numbers(1) || n[0] <= 0 || n[0] > 100) return fail("timescale needs X (above 0, at most 100)");
      c.kind = ScriptCommand::Kind::TimeScale;
      c.scale = n[0];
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

}  // namespace app
