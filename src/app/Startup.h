#pragma once
// The start-up services of the program. The first takes the data folder's lock: a second copy
// of the game on the same folder refuses to start in a window, and runs headless with
// everything in memory, writing none of the other's files. They are made before the engine
// context and go after it, so whatever the long-lived managers write as the engine ends is still kept: the
// key-value store's session on the data folder arrives here first, then the backend, ads
// and analytics. Each reads its flags from Options; a flag that answers and exits (the
// store's --dump-prefs) is handled in main before any of this starts.

#include <functional>
#include <memory>
#include <string>

#include "app/DataFolderLock.h"
#include "app/Options.h"
#include "platform/ads.h"
#include "platform/analytics.h"

namespace engine {
class PrefsSession;
namespace backend {
class BackendClient;
}
namespace web {
class WebClient;
}
}  // namespace engine

namespace app {

// How a run reaches its backend and the time endpoint: the desktop program's choice
// (BackendChoice.h) or the browser page's. `backend` is told when the run keeps to memory.
struct ClientMakers {
  std::function<std::unique_ptr<engine::backend::BackendClient>(const Options&, bool memoryOnly)> backend;
  std::function<std::unique_ptr<engine::web::WebClient>(const Options&)> web;
};

class StartupServices {
 public:
  StartupServices(const Options& options, const ClientMakers& clients);
  ~StartupServices();
  StartupServices(const StartupServices&) = delete;
  StartupServices& operator=(const StartupServices&) = delete;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  // Another copy holds the data folder and this headless run keeps everything in memory.
  bool memoryOnly() const { return memoryOnly_; }
  // The folder the engine keeps its device files in: none for a memory-only run.
  std::string engineDataDir() const { return memoryOnly_ ? std::string() : options_.dataDir; }

  // Once the engine context exists: what the engine reports of the device, then the
  // long-lived managers of a run (the application object, the player record and its
  // sync, the saved data), made in the persistent scene as a first launch makes them.
  void ConnectEngine();

  // Opens the first scene once the player record has had its chance to log in, as the
  // splash screen lets it: a first launch then shows the name the login gives the player.
  // Waits at most a couple of seconds, and not at all without a network.
  void LoadFirstScene(const char* path);

 private:
  const Options& options_;
  std::string error_;
  std::unique_ptr<DataFolderLock> lock_;
  bool memoryOnly_ = false;
  std::unique_ptr<engine::PrefsSession> prefs_;
  std::unique_ptr<engine::backend::BackendClient> backend_;
  std::unique_ptr<engine::web::WebClient> web_;
  std::unique_ptr<engine::analytics::AnalyticsService> events_;
  std::unique_ptr<engine::ads::AdPresenter> adPresenter_;
  std::unique_ptr<engine::ads::LocalAds> ads_;
};

}  // namespace app
