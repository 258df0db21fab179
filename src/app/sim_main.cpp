// dominoes-sim: plays many games with the computer's rule on every seat and prints a summary.
//
//   dominoes-sim --games N [--seed S] [--json] [--rules-only] [--seats 2|4]
//
// The default mode builds the match from the real components, headless, and runs every game
// through the turn state machine at a very high time scale, checking after each game that
// all 28 tiles are accounted for and that the line's open numbers match its end tiles.
// --rules-only plays the same games with the rule functions alone.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "match/DominoRules.h"
#include "match/GameController.h"
#include "match/GameStateMachine.h"
#include "match/HeadlessMatch.h"
#include "match/PlayerView.h"
#include "match/RoundController.h"
#include "match/RoundOneFlag.h"
#include "match/RulesOnlyGame.h"
#include "match/SimSummary.h"
#include "platform/engine.h"

namespace {

struct Options {
  long long games = 1000;
  std::optional<std::uint64_t> seed;
  bool json = false;
  bool rulesOnly = false;
  int seats = 2;
};

void Usage(std::FILE* to) {
  std::fputs(
      "usage: dominoes-sim --games N [--seed S] [--json] [--rules-only] [--seats 2|4]\n"
      "  --games N      games to play (default 1000)\n"
      "  --seed S       makes the run repeatable; without it nothing is seeded\n"
      "  --json         print exactly one JSON object\n"
      "  --rules-only   play with the rule functions alone (no components, no time)\n"
      "  --seats 2|4    two seats with a boneyard (default), or four with all 28 dealt\n",
      to);
}

bool ParseNumber(const char* text, long long& out) {
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0') return false;
  out = v;
  return true;
}

std::optional<Options> Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](long long& out) {
      if (i + 1 >= argc || !ParseNumber(argv[i + 1], out)) {
        std::fprintf(stderr, "dominoes-sim: %s needs a whole number\n", a.c_str());
        return false;
      }
      ++i;
      return true;
    };
    long long v = 0;
    if (a == "--games") {
      if (!value(v) || v < 0) return std::nullopt;
      o.games = v;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      o.seed = static_cast<std::uint64_t>(v);
    } else if (a == "--seats") {
      if (!value(v) || (v != 2 && v != 4)) {
        std::fputs("dominoes-sim: --seats is 2 or 4\n", stderr);
        return std::nullopt;
      }
      o.seats = static_cast<int>(v);
    } else if (a == "--json") {
      o.json = true;
    } else if (a == "--rules-only") {
      o.rulesOnly = true;
    } else if (a == "--help" || a == "-h") {
      Usage(stdout);
      std::exit(0);
    } else {
      std::fprintf(stderr, "dominoes-sim: unknown argument %s\n", a.c_str());
      return std::nullopt;
    }
  }
  return o;
}

SimSummary RunRulesOnly(const Options& o) {
  SimSummary summary(o.seats);
  SimRandom random = o.seed ? SimRandom(*o.seed) : SimRandom::Unseeded();
  auto deal = DominoRules::CreationOrder();
  const auto start = std::chrono::steady_clock::now();
  for (long long g = 0; g < o.games; ++g) {
    RulesOnlyGame::Shuffle(deal.data(), random);
    summary.Add(RulesOnlyGame::Play(deal.data(), o.seats));
  }
  summary.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return summary;
}

// Game time runs this many times faster than real time: every wait of a turn ends within
// one frame, so a game takes as many frames as its chain of timed steps.
constexpr float kTimeScale = 1000;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMaxFramesPerGame = 20000;
constexpr const char* kScenePath = "Headless/Match";

// Plays the games through the real components. Returns the exit status; on a broken
// invariant it names the game and the fault on stderr.
int RunComponents(const Options& o, SimSummary& summary) {
  engine::EngineConfig config;
  if (o.seed) config.seed = *o.seed ? *o.seed : 1;  // the engine reads 0 as "unseeded"
  engine::EngineCore core(config);
  // The game's ordinary log lines would drown the summary; warnings and errors still show.
  engine::Debug::SetEcho(false);
  const int sink = engine::Debug::AddSink([](engine::LogLevel level, const std::string& line) {
    if (level != engine::LogLevel::Info) std::fprintf(stderr, "%s\n", line.c_str());
  });
  struct SinkGuard {
    int id;
    ~SinkGuard() { engine::Debug::RemoveSink(id); }
  } guard{sink};
  RoundOneFlag::memory = 1;  // ordinary games, not the player's scripted first deal

  HeadlessMatch match;
  bool built = false;
  HeadlessMatchOptions options;
  options.seats = o.seats;
  options.lean = true;
  engine::SceneRegistry::Register(kScenePath, [&](engine::Scene& scene) {
    match = BuildHeadlessMatch(scene, options);
    built = true;
  });
  engine::Time::SetTimeScale(kTimeScale);

  const auto start = std::chrono::steady_clock::now();
  for (long long g = 1; g <= o.games; ++g) {
    built = false;
    engine::SceneManager::LoadScene(kScenePath);
    for (int f = 0; f < 10 && !built; ++f) core.Step(kFrame);
    if (!built) {
      std::fprintf(stderr, "dominoes-sim: game %lld: the table could not be built\n", g);
      return 1;
    }
    PlayerView* winner = nullptr;
    int raised = 0;
    match.machine->GameIsWon.Subscribe(*match.machine, [&](PlayerView* p) {
      winner = p;
      ++raised;
    });
    RoundController::Instance()->gameIsBlocked = false;
    StartHeadlessGame(match);
    int frames = 0;
    while (!winner && frames < kMaxFramesPerGame) {
      core.Step(kFrame);
      ++frames;
    }
    std::string fault;
    if (!winner) fault = "no winner after " + std::to_string(frames) + " frames";
    if (fault.empty()) fault = CheckMatchInvariants(match);
    const bool blocked = RoundController::Instance()->gameIsBlocked;
    if (fault.empty() && !blocked && winner->RocksCount() != 0) fault = "the winner of a domino still holds tiles";
    if (fault.empty() && blocked)
      for (PlayerView* seat : match.seats)
        if (!seat->pass) fault = "a blocked game where a seat did not pass";
    if (fault.empty() && raised != 1) fault = "the winner was announced " + std::to_string(raised) + " times";
    if (!fault.empty()) {
      std::fprintf(stderr, "dominoes-sim: game %lld: %s\n", g, fault.c_str());
      return 1;
    }
    summary.Add(match.rules->SeatIndex(winner), blocked, match.rules->gameMoveCount - match.rules->playerIndex);
  }
  summary.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = Parse(argc, argv);
  if (!options) {
    Usage(stderr);
    return 2;
  }
  SimSummary summary(options->seats);
  if (options->rulesOnly) {
    summary = RunRulesOnly(*options);
  } else if (const int status = RunComponents(*options, summary); status != 0) {
    return status;
  }
  if (options->json) {
    std::puts(summary.ToJson().dump().c_str());
  } else {
    std::fputs(summary.ToText().c_str(), stdout);
  }
  return 0;
}
