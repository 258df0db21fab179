// Cost of advancing many running tweens by one frame.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "platform/engine.h"
#include "platform/tween.h"

using namespace engine;

// Every allocation is counted, to show that a frame of running tweens makes none.
static std::atomic<long long> g_allocations{0};
void* operator new(std::size_t n) {
  ++g_allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// g++ 12 takes the malloc inside the replaced operator new for a mismatch with free here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

void CountAllocations(benchmark::State& state, long long before) {
  state.counters["allocs/frame"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60.0f;

void BM_FloatTweens(benchmark::State& state) {
  Debug::SetEcho(false);
  TweenManager manager;
  TweenManager::SetCurrent(&manager);
  std::vector<float> values(kTweens, 0.f);
  for (int i = 0; i < kTweens; ++i) {
    float* v = &values[i];
    DOTween::To([v] { return *v; }, [v](float x) { *v = x; }, 100.f, 1.f + i % 7).SetLoops(-1, LoopType::Yoyo);
  }
  const long long before = g_allocations.load();
  for (auto _ : state) {
    manager.Update(kFrame, kFrame);
    benchmark::DoNotOptimize(values.data());
  }
  CountAllocations(state, before);
  state.SetItemsProcessed(state.iterations() * kTweens);
  TweenManager::SetCurrent(nullptr);
}
BENCHMARK(BM_FloatTweens)->Unit(benchmark::kMicrosecond);

void BM_LocalMoveTweens(benchmark::State& state) {
  Debug::SetEcho(false);
  EngineCore core;
  SceneRegistry::Register("Bench/Tweens", [](Scene& s) {
    for (int i = 0; i < kTweens; ++i) {
      RectTransform& t = s.CreateObject("Tile").transform();
      DOLocalMove(t, Vector3{static_cast<float>(i % 100), 300, 0}, 1.f + i % 7).SetLoops(-1, LoopType::Yoyo);
    }
  });
  SceneManager::LoadScene("Bench/Tweens");
  core.Step(kFrame);
  core.Step(kFrame);
  const long long before = g_allocations.load();
  for (auto _ : state) core.tweens().Update(kFrame, kFrame);
  CountAllocations(state, before);
  state.SetItemsProcessed(state.iterations() * kTweens);
  state.counters["tweens"] = static_cast<double>(core.tweens().PlayingCount());
}
BENCHMARK(BM_LocalMoveTweens)->Unit(benchmark::kMicrosecond);

// Sequences of a move and a callback, the shape most game flow takes.
void BM_Sequences(benchmark::State& state) {
  Debug::SetEcho(false);
  TweenManager manager;
  TweenManager::SetCurrent(&manager);
  std::vector<float> values(kTweens, 0.f);
  int calls = 0;
  for (int i = 0; i < kTweens; ++i) {
    float* v = &values[i];
    Sequence s = DOTween::Sequence();
    s.Append(DOTween::To([v] { return *v; }, [v](float x) { *v = x; }, 100.f, 0.5f))
        .AppendCallback([&calls] { ++calls; })
        .Append(DOTween::To([v] { return *v; }, [v](float x) { *v = x; }, 0.f, 0.5f));
    s.SetLoops(-1);
  }
  const long long before = g_allocations.load();
  for (auto _ : state) {
    manager.Update(kFrame, kFrame);
    benchmark::DoNotOptimize(values.data());
  }
  CountAllocations(state, before);
  state.SetItemsProcessed(state.iterations() * kTweens);
  TweenManager::SetCurrent(nullptr);
}
BENCHMARK(BM_Sequences)->Unit(benchmark::kMicrosecond);

// What game flow does all the time: tweens and sequences made on objects, played to their
// end in a few frames and dropped; the argument is how many objects start one at once (a
// busy screen starts hundreds). Items: tweens made (a sequence and its two moves are 3).
void BM_CreateAndComplete(benchmark::State& state) {
  Debug::SetEcho(false);
  EngineCore core;
  const int kObjects = static_cast<int>(state.range(0));
  SceneRegistry::Register("Bench/Flow", [kObjects](Scene& s) {
    for (int i = 0; i < kObjects; ++i) s.CreateObject("Tile");
  });
  SceneManager::LoadScene("Bench/Flow");
  core.Step(kFrame);
  std::vector<RectTransform*> tiles;
  for (auto& root : SceneManager::GetSceneByPath("Bench/Flow")->rootObjects()) tiles.push_back(&root->transform());
  int calls = 0;
  const long long before = g_allocations.load();
  for (auto _ : state) {
    for (int i = 0; i < kObjects; ++i) {
      RectTransform& t = *tiles[i];
      if (i % 4 == 0) {
        Sequence s = DOTween::Sequence();
        s.Append(DOLocalMove(t, Vector3{static_cast<float>(i), 40, 0}, 0.05f))
            .AppendCallback([&calls] { ++calls; })
            .Append(DOScale(t, 1.1f, 0.05f));
      } else {
        DOLocalMove(t, Vector3{static_cast<float>(i), 80, 0}, 0.1f).OnComplete([&calls] { ++calls; });
      }
    }
    while (core.tweens().ActiveCount() > 0) core.tweens().Update(kFrame, kFrame);
  }
  state.counters["allocs/tween"] = static_cast<double>(g_allocations.load() - before) /
                                   (static_cast<double>(state.iterations()) * kObjects * 1.5);
  state.SetItemsProcessed(state.iterations() * kObjects * 3 / 2);
  benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_CreateAndComplete)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
