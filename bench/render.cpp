// One software-rendered frame of the showcase scene with 60 extra rotated images and 10
// labels, at the reference size (what a screenshot costs). Warm: textures and labels
// cached; new labels: the 10 labels change text every frame; cold: every cache dropped.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSystem.h"
#include "scenes/SceneTable.h"
#include "scenes/Showcase.h"

using namespace engine;

namespace {

const char* kTile =
    "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='200' viewBox='0 0 100 200'>"
    "<rect x='2' y='2' width='96' height='196' rx='16' fill='#FFFBEA' stroke='#8F8570' stroke-width='3'/>"
    "<rect x='12' y='97' width='76' height='5' fill='#2B2A2E'/>"
    "<circle cx='30' cy='30' r='10' fill='#111'/><circle cx='70' cy='70' r='10' fill='#111'/>"
    "<circle cx='50' cy='150' r='10' fill='#111'/></svg>";

// Members are destroyed in reverse order, so the renderer goes before the engine and SDL goes
// last. The labels are plain pointers to components created through the scene, which is never
// unloaded here.
struct World {
  sdl::SdlSystem sdl{false};
  std::unique_ptr<EngineCore> core;
  std::unique_ptr<sdl::SdlRenderer> renderer;
  std::vector<Text*> labels;
  DrawList list;

  World() {
    Debug::SetEcho(false);
    EngineConfig config;
    config.seed = 7;
    core = std::make_unique<EngineCore>(config);
    scenes::RegisterGameScenes();
    SceneManager::LoadScene(scenes::kShowcaseScene);
    core->Step(1.f / 60);
    core->Step(1.f / 60);
    Scene* scene = SceneManager::GetSceneByPath(scenes::kShowcaseScene);
    RectTransform& canvas = scene->rootObjects().front()->transform();
    SpriteRef tile = Sprite::Create(Texture::FromSvg(kTile, 100, 200), "bench tile");
    for (int i = 0; i < 60; ++i) {
      GameObject& o = scene->CreateObject("Extra " + std::to_string(i), &canvas);
      // Ten columns 120 apart and six rows 330 apart: tile 0 sits at (-540, -900), tile 59 at
      // column 9, row 5, which is (540, 750).
      o.transform().anchoredPosition = {-540.f + (i % 10) * 120.f, -900.f + (i / 10) * 330.f};
      o.transform().sizeDelta = {100, 200};
      // Steps of 13 degrees from 7 give all 60 tiles a different angle, even after full turns are
      // taken off.
      o.transform().localEulerAngles = {0, 0, 7.f + i * 13.f};
      o.AddComponent<Image>().sprite = tile;
    }
    for (int i = 0; i < 10; ++i) {
      GameObject& o = scene->CreateObject("Label " + std::to_string(i), &canvas);
      o.transform().anchoredPosition = {0, 1000.f - i * 200.f};
      o.transform().sizeDelta = {1000, 100};
      Text& t = o.AddComponent<Text>();
      t.fontSize = 36.f + i * 4;
      // Odd labels mix Arabic, digits and Latin letters, so one line runs in both directions.
      // Labels 0, 3, 6 and 9 also get an outline, and sizes grow from 36 to 72.
      t.text = i % 2 ? "لعبت 12 مباراة مع Ahmed" : "Player 2 plays the double six";
      t.outlineColor = Color::black();
      t.outlineWidth = i % 3 == 0 ? 2.f : 0.f;
      labels.push_back(&t);
    }
    renderer = std::make_unique<sdl::SdlRenderer>(nullptr, Screen::referenceSize());
    Collect();
  }
  void Collect() { core->CollectDrawList(list); }
};

// Built on the first call and then shared by the three benchmarks, so the scene is set up once,
// outside their timed loops. Label texts changed by one benchmark stay changed for the next.
World& TheWorld() {
  static World w;
  return w;
}

void BM_ShowcaseFrameWarm(benchmark::State& state) {
  World& w = TheWorld();
  // This untimed draw fills the caches, so the first timed frame is already a warm one.
  w.renderer->DrawSoftware(w.list);
  for (auto _ : state) w.renderer->DrawSoftware(w.list);
  state.counters["items"] = static_cast<double>(w.list.items.size());
}
BENCHMARK(BM_ShowcaseFrameWarm)->Unit(benchmark::kMillisecond);

void BM_ShowcaseFrameNewLabels(benchmark::State& state) {
  World& w = TheWorld();
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++n;
    for (Text* t : w.labels) t->text = (t->text.size() > 40 ? "لعبت " : "Round ") + std::to_string(n) + " مع Ahmed";
    // The renderer is handed only the draw list, so the list is collected again after the texts
    // change. Both steps run with the timer paused, which leaves just the drawing in the figure.
    w.Collect();
    state.ResumeTiming();
    w.renderer->DrawSoftware(w.list);
  }
}
BENCHMARK(BM_ShowcaseFrameNewLabels)->Unit(benchmark::kMillisecond);

void BM_ShowcaseFrameCold(benchmark::State& state) {
  World& w = TheWorld();
  w.Collect();
  for (auto _ : state) {
    // Dropping the caches is inside the timed loop, so its own cost is part of the cold figure.
    w.renderer->DropCaches();
    w.renderer->DrawSoftware(w.list);
  }
}
BENCHMARK(BM_ShowcaseFrameCold)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
