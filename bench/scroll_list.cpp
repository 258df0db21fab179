// One frame of the leaderboard panel while it scrolls, with ten rows, a thousand and ten
// thousand: rows out of sight are neither built nor walked, so the long boards cost about
// what the short one does. Compare BM_LeaderboardScrollFrame/1000 and /10000 with /10, and
// with BM_LeaderboardScrollFrameAllBuilt/1000 (every row built and drawn).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "online/LeaderboardManager.h"
#include "online/PlayFabDataManager.h"
#include "platform/engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/kvstore.h"
#include "scenes/MainMenuPanels.h"

using namespace engine;

namespace {

// What the last frame went through: these follow what is in sight, not the board's length.
// (An engine without the figures, as an older tree being compared, reports none.)
template <class Core>
void FrameCounters(benchmark::State& state, Core& core) {
  if constexpr (requires { core.lastFrameStats(); }) {
    state.counters["walked"] = static_cast<double>(core.lastFrameStats().objectsWalked);
    state.counters["components"] = static_cast<double>(core.lastFrameStats().components);
  }
}

void ScrollFrames(benchmark::State& state, bool virtualised) {
  Debug::SetEcho(false);
  KeyValueStore::SetCurrent(KeyValueStore::InMemory());
  headless::HeadlessRenderer renderer;
  // The engine sets the assets' root as it starts: the rows' string tables and fonts must be
  // found, as in the game, or every row that comes into sight looks for them on disk again.
  EngineConfig config;
  config.assetsDir = DOMINOES_SOURCE_DIR "/assets";
  auto core = std::make_unique<EngineCore>(config);
  core->SetRenderer(&renderer);
  Application::SetReachable(false);
  PlayFabDataManager& m = SceneManager::PersistentScene().CreateObject("PlayFabDataManager").AddComponent<PlayFabDataManager>();
  SceneRegistry::Register("Bench Board", [](Scene& s) {
    GameObject& panel = s.CreateObject("Panel");
    panel.AddComponent<Canvas>();
    panel.transform().sizeDelta = Screen::referenceSize();
    scenes::BuildLeaderboardPanel(s, &panel.transform());
  });
  SceneManager::LoadScene("Bench Board");
  core->Step(1.f / 60);
  core->Step(1.f / 60);
  const int rows = static_cast<int>(state.range(0));
  if (!virtualised)
    if (auto* manager = SceneManager::GetSceneByPath("Bench Board")->FindObjectOfType<LeaderboardManager>())
      manager->contentController.reset();
  m.isLoggedInToPlayFab = m.isConnectedToPlayFab = true;
  for (int i = 0; i < rows; ++i) m.topPlayers.push_back(PlayfabPlayer{i + 1, "Player " + std::to_string(i), rows - i, "id" + std::to_string(i)});
  PlayFabDataManager::OnLeaderboardReceived.Invoke();
  core->Step(1.f / 60);
  ScrollRect* scroll = SceneManager::GetSceneByPath("Bench Board")->FindObjectOfType<ScrollRect>();
  // A slow drag back and forth over the middle of the board: 12 units a frame whatever its
  // length (a short board that fits its view does not move).
  float hidden = 0;
  if (scroll && scroll->content) {
    const RectTransform* view = scroll->viewport ? scroll->viewport.get() : &scroll->transform();
    hidden = scroll->content->rect().height - view->rect().height;
  }
  int frame = 0;
  for (auto _ : state) {
    const int k = frame++ % 40;
    const float units = 12.f * static_cast<float>(k < 20 ? k : 40 - k);
    if (scroll) scroll->SetVerticalNormalizedPosition(hidden > 0 ? 0.5f + units / hidden : 0.5f);
    core->Step(1.f / 60);
  }
  state.counters["drawn"] = static_cast<double>(renderer.last().items.size());
  FrameCounters(state, *core);
  core.reset();
  SceneRegistry::Clear();
}
void BM_LeaderboardScrollFrame(benchmark::State& state) { ScrollFrames(state, true); }
BENCHMARK(BM_LeaderboardScrollFrame)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_LeaderboardScrollFrameAllBuilt(benchmark::State& state) { ScrollFrames(state, false); }
BENCHMARK(BM_LeaderboardScrollFrameAllBuilt)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
