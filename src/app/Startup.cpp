#include "app/Startup.h"

#include <filesystem>
#include <system_error>

#include "audio/AudioManager.h"
#include "audio/SoundResolver.h"
#include "kit/EventSystemClickFix.h"
#include "kit/FPSDisplay.h"
#include "match/App.h"
#include "match/MatchDebugKeys.h"
#include "menus/ExitOnBackButton.h"
#include "online/FireBaseManager.h"
#include "online/AdsDebugKeys.h"
#include "online/FirebaseEvents.h"
#include "online/HouseAdPresenter.h"
#include "online/PlaygapAdsController.h"
#include "online/PlayFabDataManager.h"
#include "platform/backend.h"
#include "platform/engine.h"
#include "platform/kvstore.h"
#include "platform/web.h"
#include "progression/ArenasManager.h"
#include "scenes/SceneTable.h"
#include "state/AchivmentsManager.h"
#include "state/PrefsManager.h"
#include "state/SavedDataManager.h"

namespace app {

namespace {

class FirstSceneLoader : public engine::Component {
 public:
  std::string path;
  void Start() override { StartCoroutine(Run()); }

 private:
  static constexpr float kLongestWait = 2.5f;
  engine::Routine Run() {
    using namespace engine;
    const double until = Time::unscaledTime() + kLongestWait;
    co_await WaitUntil([until] {
      if (Application::internetReachability() == NetworkReachability::NotReachable) return true;
      if (!PrefsManager::PlayerName().empty()) return true;
      const PlayFabDataManager* record = PlayFabDataManager::Current.get();
      return !record || Time::unscaledTime() >= until;
    });
    scenes::OpenScene(path);
    Object::Destroy(&gameObject());
  }
};

}  // namespace

StartupServices::StartupServices(const Options& options, const ClientMakers& clients) : options_(options) {
  std::error_code ec;
  std::filesystem::create_directories(options.dataDir, ec);
  if (ec || !std::filesystem::is_directory(options.dataDir)) {
    error_ = "cannot make the data folder " + options.dataDir + (ec ? ": " + ec.message() : "");
    return;
  }
  lock_ = std::make_unique<DataFolderLock>(options.dataDir);
  if (!lock_->held()) {
    if (!options.headless) {
      error_ = lock_->readOnly() ? lock_->error() : lock_->error() + "; close it first";
      return;
    }
    memoryOnly_ = true;
    engine::Debug::LogWarning(lock_->error() + "; this headless run keeps everything in memory and writes nothing there");
  }
  // The store first: everything after it may read and write keys.
  if (memoryOnly_)
    prefs_ = std::make_unique<engine::PrefsSession>(engine::KeyValueStore::InMemory());
  else
    prefs_ = std::make_unique<engine::PrefsSession>(options.dataDir);
  backend_ = clients.backend(options, memoryOnly_);
  engine::backend::Backend::SetClient(backend_.get());
  web_ = clients.web(options);
  engine::web::Web::SetClient(web_.get());
  // A run that keeps to memory leaves the other copy's event log alone too.
  if (memoryOnly_)
    events_ = std::make_unique<engine::analytics::TestAnalytics>();
  else
    events_ = std::make_unique<engine::analytics::EventLogFile>(engine::analytics::EventLogFile::FilePath(options.dataDir));
  engine::analytics::AnalyticsService::SetCurrent(events_.get());
  // Our own advertisements; rewards earned offline wait in the data folder.
  adPresenter_ = std::make_unique<HouseAdPresenter>();
  ads_ = std::make_unique<engine::ads::LocalAds>(memoryOnly_ ? std::string()
                                                             : engine::ads::LocalAds::QueuePath(options.dataDir));
  ads_->SetPresenter(adPresenter_.get());
  engine::ads::AdsService::SetCurrent(ads_.get());
}

StartupServices::~StartupServices() {
  // Answers still queued die with the engine before this; the client goes before the store.
  if (backend_) engine::backend::Backend::SetClient(nullptr);
  backend_.reset();
  if (web_) engine::web::Web::SetClient(nullptr);
  web_.reset();
  if (ads_) engine::ads::AdsService::SetCurrent(nullptr);
  ads_.reset();
  adPresenter_.reset();
  if (events_) engine::analytics::AnalyticsService::SetCurrent(nullptr);
  events_.reset();  // writes what is still queued
  prefs_.reset();
}

void StartupServices::ConnectEngine() {
  engine::Application::SetPersistentDataPath(engineDataDir());
  engine::Application::SetReachable(!options_.offline);
  if (!ok()) return;
  MatchDebugKeys::enabled = options_.debugKeys;
  using engine::SceneManager;
  engine::Scene& persistent = SceneManager::PersistentScene();
  // The arenas before the player record: the record's sync reads them.
  persistent.CreateObject("ArenasManager").AddComponent<ArenasManager>().LoadAssets();
  persistent.CreateObject("SavedDataManager").AddComponent<SavedDataManager>();
  // Before the application object: its first-launch migration writes into this record.
  persistent.CreateObject("AchivmentsManager").AddComponent<AchivmentsManager>();
  persistent.CreateObject("PlayFabDataManager").AddComponent<PlayFabDataManager>();
  App::Instance();
  ExitOnBackButton::Ensure();
  persistent.CreateObject("FirebaseEvents").AddComponent<FirebaseEvents>();
  persistent.CreateObject("FireBaseManager").AddComponent<FireBaseManager>();
  PlaygapAdsController::Ensure();
  if (options_.debugKeys) persistent.CreateObject("AdsDebugKeys").AddComponent<AdsDebugKeys>();
  // The UI's one event system takes its drag threshold in density-independent pixels.
  persistent.CreateObject("EventSystem").AddComponent<ZelboHelpers::EventSystemClickFix>();
  // Not over the pictures a scripted run saves.
  if (options_.debugKeys && options_.screenshotsDir.empty()) ZelboHelpers::FPSDisplay::Create();
  // The clips load with the run. The audio manager wakes with the first cue (the game
  // screen's shuffle, on its first frame): its playlist shuffle then leaves the random draws
  // of a seeded run's deal where they were.
  AudioManager::startMuted = options_.mute;
  SoundResolver::Instance();
}

void StartupServices::LoadFirstScene(const char* path) {
  engine::GameObject& obj = engine::SceneManager::PersistentScene().CreateObject("FirstSceneLoader");
  obj.AddComponent<FirstSceneLoader>().path = path;
}

}  // namespace app
