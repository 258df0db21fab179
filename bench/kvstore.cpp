// The store's two costs side by side: a read (screens read some keys every frame) and a
// write with its commit (every typed setter flushes at once).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/kvstore.h"
#include "state/PrefsManager.h"

namespace {

struct TempStore {
  TempStore() {
    char tmpl[] = "/tmp/kvstore-bench-XXXXXX";
    dir = mkdtemp(tmpl);
    store = engine::KeyValueStore::Open(engine::PrefsFilePath(dir));
    // A realistic store: the game keeps a few dozen keys.
    for (int i = 0; i < 60; ++i) store->SetInt("key_" + std::to_string(i), i);
    store->SetString("playFabData", std::string(2000, 'x'));
    store->SetInt("coins_count", 500);
    store->Save();
  }
  ~TempStore() {
    store.reset();
    std::filesystem::remove_all(dir);
  }
  std::string dir;
  std::shared_ptr<engine::KeyValueStore> store;
};

void BM_GetInt(benchmark::State& state) {
  TempStore t;
  for (auto _ : state) benchmark::DoNotOptimize(t.store->GetInt("coins_count", 50));
}
BENCHMARK(BM_GetInt);

// What a screen pays each frame for the coin count: the current store, the read, the clamp.
void BM_PrefsCoinsCount(benchmark::State& state) {
  TempStore t;
  engine::KeyValueStore::SetCurrent(t.store);
  for (auto _ : state) benchmark::DoNotOptimize(PrefsManager::CoinsCount());
  engine::KeyValueStore::SetCurrent(nullptr);
}
BENCHMARK(BM_PrefsCoinsCount);

void BM_SetIntAndSave(benchmark::State& state) {
  TempStore t;
  int v = 0;
  for (auto _ : state) {
    t.store->SetInt("coins_count", ++v);
    benchmark::DoNotOptimize(t.store->Save());
  }
}
BENCHMARK(BM_SetIntAndSave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
