#pragma once
// Runs the game program as a player would start it, in a data folder of its own, and keeps
// what it printed.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace program_run {

struct Run {
  int status = -1;     // exit status, or -1 when it did not exit by itself
  std::string output;  // stdout and stderr together
};

inline std::string Quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// A fresh folder under the test's temporary directory.
inline std::filesystem::path FreshFolder(const std::string& name) {
  const auto dir = std::filesystem::temp_directory_path() / ("dominoes-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

inline Run RunGame(const std::vector<std::string>& args) {
  std::string cmd = Quoted(DOMINOES_BIN);
  for (const auto& a : args) cmd += " " + Quoted(a);
  cmd += " 2>&1";
  Run run;
  FILE* pipe = ::popen(cmd.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buf{};
  while (std::size_t n = std::fread(buf.data(), 1, buf.size(), pipe)) run.output.append(buf.data(), n);
  const int raw = ::pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

inline std::filesystem::path WriteScript(const std::filesystem::path& dir, const std::string& text) {
  const auto path = dir / "script.txt";
  std::ofstream(path) << text;
  return path;
}

}  // namespace program_run
