// Games per second of the match: the rule functions alone, two and four seats.

#include <benchmark/benchmark.h>

#include "match/DominoRules.h"
#include "match/RulesOnlyGame.h"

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

}  // namespace

BENCHMARK(BM_RulesOnlyFourSeats);
BENCHMARK(BM_RulesOnlyTwoSeats);
BENCHMARK(BM_ShuffleOnly);

BENCHMARK_MAIN();
