// Games per second of the match: the rule functions alone, and the real components run
// headless through the turn state machine at a very high time scale; two and four seats.

#include <benchmark/benchmark.h>

#include <string>

#include "match/DominoRules.h"
#include "sim/HeadlessMatch.h"
#include "match/RoundOneFlag.h"
#include "sim/RulesOnlyGame.h"
#include "platform/engine.h"

namespace {

void RulesOnlyGames(benchmark::State& state, int seats) {
  SimRandom random(12345);
  auto deal = DominoRules::CreationOrder();
  long long turns = 0;
  for (auto _ : state) {
    RulesOnlyGame::Shuffle(deal.data(), random);
    const RulesGameResult r = RulesOnlyGame::Play(deal.data(), seats);
    turns += r.turns;
    benchmark::DoNotOptimize(r);
  }
  state.counters["games_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["avg_turns"] = static_cast<double>(turns) / static_cast<double>(state.iterations());
}

void BM_RulesOnlyFourSeats(benchmark::State& state) { RulesOnlyGames(state, 4); }
void BM_RulesOnlyTwoSeats(benchmark::State& state) { RulesOnlyGames(state, 2); }

// The deal alone, to see what share of a game the shuffle takes.
void BM_ShuffleOnly(benchmark::State& state) {
  SimRandom random(12345);
  auto deal = DominoRules::CreationOrder();
  for (auto _ : state) {
    RulesOnlyGame::Shuffle(deal.data(), random);
    benchmark::DoNotOptimize(deal);
  }
}

void ComponentGames(benchmark::State& state, int seats, bool art) {
  engine::Debug::SetEcho(false);
  engine::EngineCore core{engine::EngineConfig{}};
  engine::Random::InitState(12345);
  engine::KeyValueStore::SetCurrent(engine::KeyValueStore::InMemory());
  RoundOneFlag::Set(1);
  HeadlessMatchOptions options;
  options.seats = seats;
  options.art = art;
  if (art) engine::Resources::SetRoot(std::string(DOMINOES_SOURCE_DIR) + "/assets");
  HeadlessGameRunner runner(options);
  long long frames = 0;
  for (auto _ : state) {
    const HeadlessGameRunner::Result r = runner.PlayOne();
    if (!r.fault.empty()) {
      state.SkipWithError(r.fault.c_str());
      break;
    }
    frames += r.frames;
  }
  state.counters["games_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["frames_per_game"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  engine::Debug::SetEcho(true);
}

// The simulator's table: the game screen's table without art.
void BM_ComponentsTwoSeats(benchmark::State& state) { ComponentGames(state, 2, false); }
void BM_ComponentsFourSeats(benchmark::State& state) { ComponentGames(state, 4, false); }
// The same with every picture of the tiles and seats, to see what they cost.
void BM_ComponentsTwoSeatsFullTable(benchmark::State& state) { ComponentGames(state, 2, true); }

}  // namespace

BENCHMARK(BM_ComponentsTwoSeats)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComponentsFourSeats)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComponentsTwoSeatsFullTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RulesOnlyFourSeats);
BENCHMARK(BM_RulesOnlyTwoSeats);
BENCHMARK(BM_ShuffleOnly);

BENCHMARK_MAIN();
