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

StartupServices::StartupServices(const Options& options) : options_(options) {
  std::error_code ec;
  std::filesystem::create_directories(options.dataDir, ec);
  if (ec || !std::filesystem::is_directory(options.dataDir)) {
    error_ = "cannot make the data folder " + options.dataDir + (ec ? ": " + ec.message() : "");
    return;
  }
}

StartupServices::~StartupServices() = default;

void StartupServices::ConnectEngine() {
  engine::Application::SetPersistentDataPath(options_.dataDir);
  engine::Application::SetReachable(!options_.offline);
  // options_.country is for the backend service, which reports it to the game at login.
}

}  // namespace app
