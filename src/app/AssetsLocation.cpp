#include "app/AssetsLocation.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifndef DOMINOES_INSTALLED_ASSETS
#define DOMINOES_INSTALLED_ASSETS ""
#endif

namespace app {

namespace fs = std::filesystem;

namespace {

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

std::string BesideProgram(const std::string& program) {
  if (program.empty()) return {};
  return (fs::path(program).parent_path().parent_path() / "share" / "dominoes" / "assets").lexically_normal().string();
}

}  // namespace

std::string FindAssetsDir(const AssetsPlaces& places) {
  if (!places.fromEnvironment.empty()) return places.fromEnvironment;
  const std::string beside = BesideProgram(places.programPath);
  if (IsFolder(beside)) return beside;
  if (IsFolder(places.installedDir)) return places.installedDir;
  return beside.empty() ? places.installedDir : beside;
}

std::string AssetsDir() {
  AssetsPlaces places;
  if (const char* env = std::getenv("DOMINOES_ASSETS"); env && *env) places.fromEnvironment = env;
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) places.programPath = self.string();
  places.installedDir = DOMINOES_INSTALLED_ASSETS;
  return FindAssetsDir(places);
}

}  // namespace app
