// What the sounds cost the start of a run: reading the clip collection and the playlist
// (every clip's length from its file), and the first frame of the audio manager.

#include <benchmark/benchmark.h>

#include "audio/AudioManager.h"
#include "audio/SoundResolver.h"
#include "audio/SoundsCollection.h"
#include "platform/engine.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

void UseShippedAssets() {
  engine::Resources::UnloadAll();
  engine::Resources::SetRoot(DOMINOES_SOURCE_DIR "/assets");
}

void BM_LoadClipCollectionAndPlaylist(benchmark::State& state) {
  engine::Debug::SetEcho(false);
  std::size_t clips = 0;
  for (auto _ : state) {
    UseShippedAssets();
    auto collection = SoundsCollection::Load();
    auto tracks = AudioManager::LoadPlaylist();
    clips = collection->SoundList.size() * 2 + collection->SFXList.size() + tracks.size();
    benchmark::DoNotOptimize(collection);
  }
  state.counters["clips"] = static_cast<double>(clips);
}

// A fresh engine up to its first frame, with or without the sound services.
void EngineFirstFrame(benchmark::State& state, bool withSounds) {
  engine::Debug::SetEcho(false);
  for (auto _ : state) {
    UseShippedAssets();
    engine::headless::HeadlessAudio audio;
    engine::EngineCore core{engine::EngineConfig{}};
    core.SetAudio(&audio);
    if (withSounds) SoundResolver::Instance();
    core.Step(1.f / 60);
    core.SetAudio(nullptr);
  }
}

void BM_EngineFirstFrameWithoutSounds(benchmark::State& state) { EngineFirstFrame(state, false); }
void BM_EngineFirstFrameWithSounds(benchmark::State& state) { EngineFirstFrame(state, true); }

}  // namespace

BENCHMARK(BM_LoadClipCollectionAndPlaylist)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineFirstFrameWithoutSounds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineFirstFrameWithSounds)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
