// Crash trials, run on demand (not part of the suite):
//
//   build/bin/soak_crash_trials [--trials N] [--game build/bin/dominoes] [--seed S] [--keep]
//   build/bin/soak_crash_trials --rewards [--trials N] [--longest SECONDS] ...
//
// Plays a scripted session of the real game, headless, on one data folder and kills it
// with SIGKILL at a random moment, N times. After every kill it checks, as the next start
// would find it, that the key-value store opens, that every record in it parses, that the
// embedded backend's file passes SQLite's check, and that no counter of progress went
// backwards. Prints the figures as one JSON object; exits 1 when any trial failed.
//
// With --rewards it checks the advert rewards instead: a returning player (made once by
// playing the first game and the menu's first visit) starts online with three rewards
// queued offline, is killed at a random moment of the start, and is started once more to
// the end; the coins must then have grown by exactly the three rewards, never less or more.

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

struct Settings {
  int trials = 500;
  std::string game;
  unsigned seed = std::random_device{}();
  bool keep = false;
  bool rewards = false;
  double longestRunSeconds = 4.0;
};

// A session that keeps making progress: the menu's Play starts a game (a first launch goes
// straight into one), each game is won at once (debug key W), the result screen's "Next
// game" deals the next one, and now and then one is lost and replayed.
std::string Session() {
  std::ostringstream s;
  s << "# crash trial session\n";
  for (int i = 0; i < 40; ++i) {
    s << "wait 2.5\n";
    s << "tap 621 1445\n";  // Play, when the main menu shows; the felt of the table otherwise
    s << "frames 90\n";
    s << (i % 5 == 4 ? "key L\n" : "key W\n");
    s << "wait 8\n";
    s << "tap 621 1514\n";  // Next game (after a win) or Replay (after a loss)
    s << "wait 3\n";
  }
  s << "quit\n";
  return s.str();
}

pid_t Spawn(const std::vector<std::string>& args, const std::string& out) {
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (FILE* f = std::freopen(out.c_str(), "w", stdout)) (void)f;
    if (FILE* f = std::freopen("/dev/null", "w", stderr)) (void)f;
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

// A brand-new player's first game won, the result screen's and the menu's first visits and
// the first-play coins: from then on a start opens the main menu.
std::string ReturningPlayerSession() {
  return "frames 2\nwait 4.5\nkey W\nwait 9\n"
         "tap 851 628\nwait 1.2\ntap 851 1118\nwait 1.2\ntap 851 1288\nwait 1\ntap 621 1684\nwait 2\n"
         "tap 851 668\nwait 1.2\ntap 851 608\nwait 1.2\ntap 851 1748\nwait 1.5\n"
         "tap 1066 250\nwait 1.5\ntap 621 1420\nwait 5\nquit\n";
}

int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool BackendFileSound(const std::string& path, std::string& why) {
  if (!fs::exists(path)) return true;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    why = "backend.db does not open";
    sqlite3_close(db);
    return false;
  }
  sqlite3_stmt* st = nullptr;
  bool ok = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW &&
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
  sqlite3_finalize(st);
  sqlite3_close(db);
  if (!ok) why = "backend.db fails its check";
  return ok;
}

// The counters that only ever grow, read from the store's dump.
std::map<std::string, long long> Counters(const json& prefs) {
  std::map<std::string, long long> out;
  for (const char* key : {"wins_number", "playedmatches", "launch_count", "levelnum", "RateCount"})
    if (prefs.contains(key) && prefs[key].is_number_integer()) out[key] = prefs[key].get<long long>();
  if (prefs.contains("playFabData") && prefs["playFabData"].is_string()) {
    const json record = json::parse(prefs["playFabData"].get<std::string>(), nullptr, false);
    if (record.is_object() && record.contains("UlvaroStreaks") && record["UlvaroStreaks"].is_number_integer())
      out["record.UlvaroStreaks"] = record["UlvaroStreaks"].get<long long>();
  }
  return out;
}

// Every record the game keeps as JSON text parses; the nested ones inside the player record too.
bool RecordsParse(const json& prefs, std::string& why) {
  for (const char* key : {"playFabData", "Achivments", "SaveData"}) {
    if (!prefs.contains(key)) continue;
    if (!prefs[key].is_string()) {
      why = std::string(key) + " is not a text";
      return false;
    }
    const std::string text = prefs[key].get<std::string>();
    if (text.empty()) continue;
    const json record = json::parse(text, nullptr, false);
    if (!record.is_object()) {
      why = std::string(key) + " does not parse";
      return false;
    }
    if (std::string(key) != "playFabData") continue;
    for (const char* nested : {"GiftBarData", "UnlockedArenas", "GameplayOnboarding", "ResultsOnboarding",
                               "MenuOnboarding", "HeartsGiftData", "TokensGiftData", "SpinTheWheelData"}) {
      if (!record.contains(nested) || !record[nested].is_string()) continue;
      const std::string inner = record[nested].get<std::string>();
      if (!inner.empty() && json::parse(inner, nullptr, false).is_discarded()) {
        why = std::string("playFabData.") + nested + " does not parse";
        return false;
      }
    }
  }
  return true;
}

long long RecordCoins(const json& prefs) {
  if (!prefs.is_object() || !prefs.contains("playFabData") || !prefs["playFabData"].is_string()) return -1;
  const json record = json::parse(prefs["playFabData"].get<std::string>(), nullptr, false);
  if (!record.is_object() || !record.contains("PlayerCoins") || !record["PlayerCoins"].is_number_integer()) return -1;
  return record["PlayerCoins"].get<long long>();
}

// The player's coins as the next start finds them; -1 when the store cannot be read.
long long CoinsOnDisk(const Settings& settings, const fs::path& data, const std::string& out) {
  if (Wait(Spawn({settings.game, "--dump-prefs", "--data-dir", data.string()}, out)) != 0) return -1;
  return RecordCoins(json::parse(ReadAll(out), nullptr, false));
}

int RewardTrials(const Settings& settings) {
  constexpr int kQueued = 3, kEach = 100;
  const fs::path work = fs::temp_directory_path() / ("dominoes-soak-rewards-" + std::to_string(settings.seed));
  fs::remove_all(work);
  const fs::path data = work / "data";
  fs::create_directories(data);
  const std::string first = (work / "first.txt").string(), start = (work / "start.txt").string();
  std::ofstream(first) << ReturningPlayerSession();
  std::ofstream(start) << "wait 6\nquit\n";
  const std::string out = (work / "out.txt").string();
  const auto run = [&](const std::string& script, bool debugKeys) {
    std::vector<std::string> args{settings.game, "--headless", "--data-dir", data.string(), "--script", script};
    if (debugKeys) args.push_back("--debug-keys");
    return Spawn(args, out);
  };
  Wait(run(first, true));
  long long coins = CoinsOnDisk(settings, data, out);
  if (coins < 0) {
    std::cerr << "soak_crash_trials: the returning player's store does not read\n";
    return 2;
  }
  std::mt19937 rng(settings.seed);
  std::uniform_real_distribution<double> when(0.0, settings.longestRunSeconds);
  int lost = 0, doubled = 0, unreadable = 0;
  std::vector<std::string> failed;
  for (int trial = 1; trial <= settings.trials; ++trial) {
    json queue = {{"unclaimed", json::array()}, {"claimed", json::array()}};
    for (int i = 0; i < kQueued; ++i) queue["unclaimed"].push_back("soak-" + std::to_string(trial) + "-" + std::to_string(i));
    std::ofstream((data / "ads-rewards.json").string()) << queue.dump();
    const pid_t game = run(start, false);
    std::this_thread::sleep_for(std::chrono::duration<double>(when(rng)));
    kill(game, SIGKILL);
    Wait(game);
    Wait(run(start, false));  // the next start, to its end
    const long long now = CoinsOnDisk(settings, data, out);
    const long long expected = coins + kQueued * kEach;
    std::string why;
    if (now < 0) {
      ++unreadable;
      why = "the store does not read";
    } else if (now < expected) {
      ++lost;
      why = "coins " + std::to_string(now) + ", owed " + std::to_string(expected);
    } else if (now > expected) {
      ++doubled;
      why = "coins " + std::to_string(now) + ", owed only " + std::to_string(expected);
    }
    if (!why.empty()) {
      failed.push_back("trial " + std::to_string(trial) + ": " + why);
      std::cerr << failed.back() << "\n";
    }
    if (now >= 0) coins = now;
  }
  const json summary = {{"reward_trials", settings.trials}, {"rewards_each_trial", kQueued},
                        {"lost", lost},  {"doubled", doubled},
                        {"unreadable", unreadable}, {"seed", settings.seed},
                        {"failed", failed}};
  std::cout << summary.dump(2) << "\n";
  if (!settings.keep) fs::remove_all(work);
  return failed.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  settings.game = (fs::path(argv[0]).parent_path() / "dominoes").string();
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--trials" && i + 1 < argc) settings.trials = std::atoi(argv[++i]);
    else if (a == "--game" && i + 1 < argc) settings.game = argv[++i];
    else if (a == "--seed" && i + 1 < argc) settings.seed = static_cast<unsigned>(std::stoul(argv[++i]));
    else if (a == "--longest" && i + 1 < argc) settings.longestRunSeconds = std::atof(argv[++i]);
    else if (a == "--keep") settings.keep = true;
    else if (a == "--rewards") settings.rewards = true;
    else {
      std::cerr << "usage: soak_crash_trials [--rewards] [--trials N] [--game PATH] [--seed S] [--longest SECONDS] [--keep]\n";
      return 2;
    }
  }
  if (!fs::exists(settings.game)) {
    std::cerr << "soak_crash_trials: no game at " << settings.game << "\n";
    return 2;
  }
  if (settings.rewards) return RewardTrials(settings);
  const fs::path work = fs::temp_directory_path() / ("dominoes-soak-" + std::to_string(settings.seed));
  fs::remove_all(work);
  const fs::path data = work / "data";
  fs::create_directories(data);
  const std::string script = (work / "session.txt").string();
  std::ofstream(script) << Session();
  const std::string dumpOut = (work / "dump.json").string();
  const std::string runOut = (work / "run.log").string();

  std::mt19937 rng(settings.seed);
  std::uniform_real_distribution<double> when(0.0, settings.longestRunSeconds);
  std::map<std::string, long long> best;
  int killed = 0, endedByThemselves = 0, failures = 0;
  std::vector<std::string> failed;
  const auto started = std::chrono::steady_clock::now();

  for (int trial = 1; trial <= settings.trials; ++trial) {
    const pid_t game = Spawn({settings.game, "--headless", "--debug-keys", "--data-dir", data.string(),
                              "--script", script, "--screenshots", work.string()},
                             runOut);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(when(rng));
    bool running = true;
    while (std::chrono::steady_clock::now() < deadline) {
      if (waitpid(game, nullptr, WNOHANG) == game) {
        running = false;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (running) {
      kill(game, SIGKILL);
      Wait(game);
      ++killed;
    } else {
      ++endedByThemselves;
    }

    // What the next start finds.
    std::string why;
    const int dumped = Wait(Spawn({settings.game, "--dump-prefs", "--data-dir", data.string()}, dumpOut));
    json prefs = json::parse(ReadAll(dumpOut), nullptr, false);
    if (dumped != 0 || !prefs.is_object()) {
      why = "the store does not open (exit " + std::to_string(dumped) + ")";
    } else if (RecordsParse(prefs, why) && BackendFileSound((data / "backend.db").string(), why)) {
      for (const auto& [name, value] : Counters(prefs)) {
        auto it = best.find(name);
        if (it != best.end() && value < it->second) {
          why = name + " went back from " + std::to_string(it->second) + " to " + std::to_string(value);
          break;
        }
        best[name] = value;
      }
    }
    for (const auto& e : fs::directory_iterator(data))
      if (e.path().filename().string().find(".bad-") != std::string::npos ||
          e.path().filename().string().find(".corrupt-") != std::string::npos)
        why = "a file was set aside: " + e.path().filename().string();
    if (!why.empty()) {
      ++failures;
      failed.push_back("trial " + std::to_string(trial) + ": " + why);
      std::cerr << "trial " << trial << ": " << why << "\n";
    }
  }

  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  json summary = {{"trials", settings.trials},
                  {"killed", killed},
                  {"ended_by_themselves", endedByThemselves},
                  {"failures", failures},
                  {"seed", settings.seed},
                  {"seconds", seconds},
                  {"final_counters", best},
                  {"failed", failed}};
  std::cout << summary.dump(2) << "\n";
  if (!settings.keep) fs::remove_all(work);
  return failures == 0 ? 0 : 1;
}
