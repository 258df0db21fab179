// dominoes-sim: plays many games with the computer's rule on every seat and prints a summary.
//
//   dominoes-sim --games N [--seed S] [--json] [--rules-only] [--seats 2|4] [--human-bot]
//
// The default mode plays every game on the game screen's own table (its builder, without
// art), headless, through the turn state machine at a very high time scale, and checks after
// each game that all 28 tiles are accounted for, that the line's open numbers match its end
// tiles, that every tile of the line lies inside the table's field and that every computer
// play followed the choice rule for the seat count.
// --rules-only plays the same games with the rule functions alone. --human-bot makes seat 0
// the human's seat, set up by the match driver as the game screen is, and plays it through
// the driver's touch handlers with the computer's choice; the games form one match.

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
  HeadlessGameRunner runner(options);

  const auto start = std::chrono::steady_clock::now();
  for (long long g = 1; g <= o.games; ++g) {
    const HeadlessGameRunner::Result r = runner.PlayOne();
    if (!r.fault.empty()) {
      std::fprintf(stderr, "dominoes-sim: game %lld: %s\n", g, r.fault.c_str());
      return 1;
    }
    summary.Add(r.winner, r.blocked, r.turns);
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
