// One frame of the leaderboard panel while it scrolls, with ten rows and with a thousand:
// rows out of sight are not built or drawn, so the long board costs about what the short
// one does. Compare BM_LeaderboardScrollFrame/1000 with /10, and with
// BM_LeaderboardScrollFrameAllBuilt/1000 (every row built and drawn, as before).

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

void ScrollFrames(benchmark::State& state, bool virtualised) {
  Debug::SetEcho(false);
  Resources::SetRoot(DOMINOES_SOURCE_DIR "/assets");
  KeyValueStore::SetCurrent(KeyValueStore::InMemory());
  headless::HeadlessRenderer renderer;
  auto core = std::make_unique<EngineCore>(EngineConfig{});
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
  int frame = 0;
  for (auto _ : state) {
    // A slow drag's worth per frame, back and forth over the middle of the board.
    if (scroll) scroll->SetVerticalNormalizedPosition(0.5f + 0.02f * static_cast<float>((frame++ % 20) - 10) / 10.f);
    core->Step(1.f / 60);
  }
  state.counters["drawn"] = static_cast<double>(renderer.last().items.size());
  core.reset();
  SceneRegistry::Clear();
}
void BM_LeaderboardScrollFrame(benchmark::State& state) { ScrollFrames(state, true); }
BENCHMARK(BM_LeaderboardScrollFrame)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_LeaderboardScrollFrameAllBuilt(benchmark::State& state) { ScrollFrames(state, false); }
BENCHMARK(BM_LeaderboardScrollFrameAllBuilt)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
