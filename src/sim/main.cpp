// dominoes-sim: plays many games with the computer's rule on every seat and prints a summary.
//
//   dominoes-sim --games N [--seed S] [--json] [--rules-only] [--seats 2|4] [--human-bot]
//                [--mode draw|block|allfives] [--strength LIST] [--points N]
//
// The default mode plays every game on the game screen's own table (its builder, without
// art), headless, through the turn state machine at a very high time scale, and checks after
// each game that all 28 tiles are accounted for, that the line's open numbers match its end
// tiles, that every tile of the line lies inside the table's field and that every computer
// play followed the choice rule for the seat count.
// --rules-only plays the same games with the rule functions alone. --human-bot makes seat 0
// the human's seat, set up by the match driver as the game screen is, and plays it through
// the driver's touch handlers with the computer's choice; the games form one match.
// --mode picks the way to play, --strength each computer seat's strength (one word for all,
// or one per seat from seat 0), and --points plays points matches to that target (All Fives
// always plays to 100); the summary then adds points and matches won per seat.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "audio/AudioManager.h"
#include "app/AssetsLocation.h"
#include "app/OptionChecks.h"
#include "match/App.h"
#include "match/DominoRules.h"
#include "sim/HeadlessMatch.h"
#include "match/RoundOneFlag.h"
#include "sim/PlayChoices.h"
#include "sim/RulesOnlyGame.h"
#include "sim/SimSummary.h"
#include "platform/engine.h"

namespace {

struct Options {
  long long games = 1000;
  std::optional<std::uint64_t> seed;
  bool json = false;
  bool rulesOnly = false;
  int seats = 2;
  bool humanBot = false;
  DominoRules::PlayMode mode = DominoRules::PlayMode::Draw;
  std::vector<DominoRules::Strength> strengths;  // empty: Normal everywhere
  int pointsTarget = 0;                          // 0: games only
};

// The simulator's flags, one line each; --help is made from these.
std::optional<Options> Parse(int argc, char** argv) {
  Options o;
  std::uint64_t seed = 0;
  CLI::App cli("Plays many games with the computer's rule on every seat and prints a summary.", "dominoes-sim");
  app::ApplyCommonSettings(cli);
  cli.set_help_flag("-h,--help", "this text");
  cli.add_option("--games", o.games, "games to play (default 1000)")->type_name("N")->check(app::WholeNumber(0));
  CLI::Option* seedOption = cli.add_option("--seed", seed, "makes the run repeatable; without it nothing is seeded")
                                ->type_name("S")
                                ->check(app::WholeNumber(0));
  cli.add_flag("--json", o.json, "print exactly one JSON object");
  cli.add_flag("--rules-only", o.rulesOnly, "play with the rule functions alone (no components, no time)");
  cli.add_option("--seats", o.seats, "two seats with a boneyard (default), or four with all 28 dealt")
      ->type_name("2|4")
      ->check(CLI::IsMember({2, 4}).description(""));
  cli.add_flag("--human-bot", o.humanBot, "seat 0 is the human's, played through the touch handlers");
  std::string mode = "draw", strengths;
  cli.add_option("--mode", mode, "the way to play (default draw)")
      ->type_name("draw|block|allfives")
      ->check(CLI::IsMember({"draw", "block", "allfives"}).description(""));
  cli.add_option("--strength", strengths,
                 "the computer's strength, easy|normal|hard: one for every seat, or one per seat from seat 0 "
                 "(hard,normal); default normal")
      ->type_name("LIST");
  CLI::Option* pointsOption =
      cli.add_option("--points", o.pointsTarget, "play points matches to N (All Fives: 100 unless given)")
          ->type_name("N")
          ->check(app::WholeNumber(1));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(cli.help().c_str(), stdout);
    std::exit(0);
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "dominoes-sim: %s\n\n%s", app::ErrorText(e).c_str(), cli.help().c_str());
    return std::nullopt;
  }
  if (o.humanBot && o.rulesOnly) {
    std::fputs("dominoes-sim: --human-bot plays through the components; it does not go with --rules-only\n", stderr);
    return std::nullopt;
  }
  if (seedOption->count() > 0) o.seed = seed;
  o.mode = *PlayChoices::ParseMode(mode);
  if (!strengths.empty()) {
    const auto parsed = PlayChoices::ParseStrengths(strengths, o.seats);
    if (!parsed) {
      std::fprintf(stderr, "dominoes-sim: --strength wants easy, normal or hard, once or once per seat (%d)\n", o.seats);
      return std::nullopt;
    }
    o.strengths = *parsed;
  }
  if (pointsOption->count() == 0 && o.mode == DominoRules::PlayMode::AllFives) o.pointsTarget = DominoRules::kPointsTarget;
  return o;
}

// A game's points: its plays' and, to the winner, the win's.
void GamePoints(int* points, int seats, const std::vector<int>& playPoints, int winner, int gameScore) {
  for (int s = 0; s < seats; ++s) points[s] = s < static_cast<int>(playPoints.size()) ? playPoints[s] : 0;
  if (winner >= 0 && winner < seats) points[winner] += gameScore;
}

SimSummary RunRulesOnly(const Options& o) {
  SimSummary summary(o.seats);
  if (o.pointsTarget > 0) summary.PlayPointsMatches();
  SimRandom random = o.seed ? SimRandom(*o.seed) : SimRandom::Unseeded();
  // The Easy seats draw from a generator of their own, so the deals stay those of the seed.
  SimRandom easyRandom = o.seed ? SimRandom(*o.seed ^ 0x5EA5EA5Eu) : SimRandom::Unseeded();
  RulesGameSetup setup;
  setup.mode = o.mode;
  setup.random = &easyRandom;
  for (std::size_t s = 0; s < o.strengths.size() && s < DominoRules::kMaxSeats; ++s) setup.strength[s] = o.strengths[s];
  auto deal = DominoRules::CreationOrder();
  int scores[DominoRules::kMaxSeats] = {};
  int lastWinner = -1;
  const auto start = std::chrono::steady_clock::now();
  for (long long g = 0; g < o.games; ++g) {
    RulesOnlyGame::Shuffle(deal.data(), random);
    const RulesGameResult r = RulesOnlyGame::Play(deal.data(), o.seats, setup, lastWinner);
    summary.Add(r);
    if (o.pointsTarget <= 0) continue;
    int points[DominoRules::kMaxSeats];
    GamePoints(points, o.seats, std::vector<int>(r.playPoints, r.playPoints + o.seats), r.winner, r.score);
    for (int s = 0; s < o.seats; ++s) scores[s] += points[s];
    const int matchWinner = DominoRules::PointsMatchWinner(scores, o.seats, o.pointsTarget);
    summary.AddPoints(points, matchWinner);
    // The winner opens the next game of a match; a new match opens with the highest tile.
    lastWinner = matchWinner >= 0 ? -1 : r.winner;
    if (matchWinner >= 0)
      for (int& s : scores) s = 0;
  }
  summary.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return summary;
}

int RunComponents(const Options& o, SimSummary& summary) {
  engine::EngineConfig config;
  config.assetsDir = app::AssetsDir();
  engine::EngineCore core(config);
  if (o.seed) engine::Random::InitState(*o.seed);
  // The game's ordinary log lines would drown the summary; warnings and errors still show.
  engine::Debug::SetEcho(false);
  // A store of its own, in memory: ordinary games, not the player's scripted first deal.
  engine::KeyValueStore::SetCurrent(engine::KeyValueStore::InMemory());
  RoundOneFlag::Set(1);
  // The application object wakes before the sink: its start-up notes (a missing asset
  // folder, a first-launch migration without the achievements) are no news here.
  App::Instance();
  // Nobody listens: muted, the cues take no time and the games run as fast as the rules do.
  AudioManager::startMuted = true;
  const int sink = engine::Debug::AddSink([](engine::LogLevel level, const std::string& line) {
    if (level != engine::LogLevel::Info) std::fprintf(stderr, "%s\n", line.c_str());
  });
  struct SinkGuard {
    int id;
    ~SinkGuard() { engine::Debug::RemoveSink(id); }
  } guard{sink};

  HeadlessMatchOptions options;
  options.seats = o.seats;
  options.humanSeat = options.humanBot = o.humanBot;
  options.mode = o.mode;
  options.strengths = o.strengths;
  options.pointsTarget = o.pointsTarget;
  if (o.pointsTarget > 0) summary.PlayPointsMatches();
  HeadlessGameRunner runner(options);

  const auto start = std::chrono::steady_clock::now();
  for (long long g = 1; g <= o.games; ++g) {
    const HeadlessGameRunner::Result r = runner.PlayOne();
    if (!r.fault.empty()) {
      std::fprintf(stderr, "dominoes-sim: game %lld: %s\n", g, r.fault.c_str());
      return 1;
    }
    summary.Add(r.winner, r.blocked, r.turns);
    if (o.pointsTarget > 0) {
      int points[DominoRules::kMaxSeats];
      GamePoints(points, o.seats, r.playPoints, r.winner, r.gameScore);
      summary.AddPoints(points, r.matchWinner);
    }
  }
  summary.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = Parse(argc, argv);
  if (!options) return 2;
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
