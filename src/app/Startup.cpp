#include "app/Startup.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "match/App.h"
#include "online/PlayFabDataManager.h"
#include "platform/backend.h"
#include "platform/engine.h"
#include "platform/kvstore.h"
#include "progression/ArenasManager.h"
#include "state/SavedDataManager.h"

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
  // The store first: everything after it may read and write keys.
  prefs_ = std::make_unique<engine::PrefsSession>(options.dataDir);
  backend_ = std::make_unique<engine::backend::EmbeddedBackend>(options.dataDir, options.country);
  engine::backend::Backend::SetClient(backend_.get());
}

StartupServices::~StartupServices() {
  // Answers still queued die with the engine before this; the client goes before the store.
  if (backend_) engine::backend::Backend::SetClient(nullptr);
  backend_.reset();
  prefs_.reset();
}

void StartupServices::ConnectEngine() {
  engine::Application::SetPersistentDataPath(options_.dataDir);
  engine::Application::SetReachable(!options_.offline);
  if (!ok()) return;
  using engine::SceneManager;
  engine::Scene& persistent = SceneManager::PersistentScene();
  // The arenas before the player record: the record's sync reads them.
  persistent.CreateObject("ArenasManager").AddComponent<ArenasManager>();
  persistent.CreateObject("SavedDataManager").AddComponent<SavedDataManager>();
  persistent.CreateObject("PlayFabDataManager").AddComponent<PlayFabDataManager>();
  App::Instance();
}

}  // namespace app
