// Every demo script of scripts/demo/ runs to its end, in English and in Arabic, as its header
// says to run it: no failed line, no early end, no missing table entry or picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ProgramRun.h"

namespace {

namespace fs = std::filesystem;

const fs::path kDemos = fs::path(DOMINOES_SOURCE_DIR) / "scripts" / "demo";

// What a run must never print.
const char* const kFaults[] = {"Localization: no ", "Resources: no picture", "Resources: cannot read the picture",
                               "Script: "};

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The game's command lines in a script's opening comment, continuations joined, as words
// after the program's name; only those that run a script.
std::vector<std::vector<std::string>> HeaderCommands(const fs::path& script) {
  std::ifstream in(script);
  std::vector<std::string> joined;
  std::string pending;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] != '#') break;
    line.erase(0, 1);
    const bool more = !line.empty() && line.back() == '\\';
    if (more) line.pop_back();
    pending += " " + line;
    if (!more) {
      joined.push_back(pending);
      pending.clear();
    }
  }
  std::vector<std::vector<std::string>> commands;
  for (const std::string& line : joined) {
    const auto words = Words(line);
    auto program = std::find(words.begin(), words.end(), "build/bin/dominoes");
    if (program == words.end()) continue;
    std::vector<std::string> args(program + 1, words.end());
    if (std::find(args.begin(), args.end(), "--script") != args.end()) commands.push_back(args);
  }
  return commands;
}

struct Plan {
  std::string name;                             // the script that leads the run
  std::vector<std::vector<std::string>> steps;  // the game's arguments, one run each, one data folder
};

// A script whose header runs other scripts too (a first game, then this one on the same data)
// leads them; a script no header names runs alone from a fresh start.
std::vector<Plan> Plans() {
  std::vector<fs::path> scripts;
  for (const auto& f : fs::directory_iterator(kDemos))
    if (f.path().extension() == ".txt") scripts.push_back(f.path());
  std::sort(scripts.begin(), scripts.end());
  std::set<std::string> named;
  std::vector<Plan> plans;
  for (const fs::path& s : scripts) {
    Plan p{s.stem().string(), HeaderCommands(s)};
    for (const auto& step : p.steps)
      for (std::size_t i = 0; i + 1 < step.size(); ++i)
        if (step[i] == "--script") named.insert(fs::path(step[i + 1]).filename().string());
    plans.push_back(std::move(p));
  }
  for (Plan& p : plans)
    if (p.steps.empty() && !named.count(p.name + ".txt"))
      p.steps.push_back({"--script", "scripts/demo/" + p.name + ".txt"});
  std::erase_if(plans, [](const Plan& p) { return p.steps.empty(); });
  return plans;
}

// The header's arguments for this machine: its own data and screenshot folders, headless, and
// Arabic from the first launch when asked.
std::vector<std::string> Localised(const std::vector<std::string>& header, const fs::path& data, const fs::path& shots,
                                   bool arabic) {
  std::vector<std::string> args = {"--headless"};
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string& a = header[i];
    const bool hasValue = i + 1 < header.size();
    if ((a == "--data-dir" || a == "--screenshots") && hasValue) {
      args.push_back(a);
      args.push_back((a == "--data-dir" ? data : shots).string());
      // A folder made by the shell, "$(mktemp -d)", is several words.
      if (header[++i].find("$(") != std::string::npos)
        while (i < header.size() && header[i].find(')') == std::string::npos) ++i;
    } else if (a == "--script" && hasValue) {
      args.push_back(a);
      args.push_back((fs::path(DOMINOES_SOURCE_DIR) / header[++i]).string());
    } else if (a == "--country" && hasValue) {
      ++i;  // the language is this test's to choose
    } else if (a == "--headless" || a == "--window-size" || a == "--time-scale") {
      if (a != "--headless" && hasValue) ++i;  // headless runs have the reference size
    } else {
      args.push_back(a);
    }
  }
  if (std::find(args.begin(), args.end(), "--data-dir") == args.end()) {
    args.push_back("--data-dir");
    args.push_back(data.string());
  }
  if (std::find(args.begin(), args.end(), "--screenshots") == args.end()) {
    args.push_back("--screenshots");
    args.push_back(shots.string());
  }
  if (arabic) {
    args.push_back("--country");
    args.push_back("JO");
  }
  return args;
}

std::string Faults(const program_run::Run& run) {
  std::string out;
  if (run.status != 0) out += "exit status " + std::to_string(run.status) + ":\n" + run.output.substr(0, 600) + "\n";
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);)
    for (const char* f : kFaults)
      if (line.find(f) != std::string::npos) out += line + "\n";
  return out;
}

TEST(DemoScripts, EveryScriptRunsToItsEndInEnglishAndInArabic) {
  const std::vector<Plan> plans = Plans();
  ASSERT_GT(plans.size(), 10u);
  const fs::path root = program_run::FreshFolder("demos");
  struct Job {
    const Plan* plan;
    bool arabic;
    std::string faults;
  };
  std::vector<Job> jobs;
  for (const Plan& p : plans)
    for (bool arabic : {false, true}) jobs.push_back({&p, arabic, {}});
  // A few runs at once: each is mostly one thread, and the machine is shared.
  std::atomic<std::size_t> next{0};
  const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
  std::vector<std::thread> pool;
  for (unsigned w = 0; w < workers; ++w)
    pool.emplace_back([&] {
      for (std::size_t j = next++; j < jobs.size(); j = next++) {
        Job& job = jobs[j];
        const fs::path dir = root / (job.plan->name + (job.arabic ? "-ar" : "-en"));
        fs::create_directories(dir / "shots");
        for (const auto& step : job.plan->steps) {
          const auto run = program_run::RunGame(Localised(step, dir / "data", dir / "shots", job.arabic));
          job.faults += Faults(run);
          if (!job.faults.empty()) break;
        }
      }
    });
  for (auto& t : pool) t.join();
  for (const Job& job : jobs)
    EXPECT_EQ(job.faults, "") << job.plan->name << (job.arabic ? " in Arabic" : " in English");
  fs::remove_all(root);
}

}  // namespace
