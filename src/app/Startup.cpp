#include "app/Startup.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/engine.h"

#ifndef DOMINOES_SOURCE_DIR
#define DOMINOES_SOURCE_DIR "."
#endif

namespace app {

std::string AssetsDir() {
  if (const char* env = std::getenv("DOMINOES_ASSETS"); env && *env) return env;
  return std::string(DOMINOES_SOURCE_DIR) + "/assets";
}

StartupStatus StartServices(const Options& options) {
  StartupStatus status;
  std::error_code ec;
  std::filesystem::create_directories(options.dataDir, ec);
  if (ec || !std::filesystem::is_directory(options.dataDir)) {
    status.ok = false;
    status.error = "cannot make the data folder " + options.dataDir + (ec ? ": " + ec.message() : "");
    return status;
  }
  engine::Application::SetPersistentDataPath(options.dataDir);
  engine::Application::SetReachable(!options.offline);
  // options.country is for the backend service, which reports it to the game at login.
  return status;
}

void StopServices() {}

}  // namespace app
