// A player's place and pages of the board with 10,000, 100,000 and 1,000,000 players, on SQLite and on
// PostgreSQL (a cluster of its own in a temporary folder, when PostgreSQL is installed):
// the median and the slowest of a fixed number of reads, with the cost at 1M beside the
// cost at 10k. Players are seeded in bulk by SQL, the counting tree built as a store that
// had them before the tree builds it; reads go through the server's storage.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

#include "../tests/server/ServerFixture.h"
#include "server/SqlStorage.h"

using Clock = std::chrono::steady_clock;

namespace {

constexpr int kReads = 200;

// value: 0..999 with many ties; serial: spread over a year of microseconds.
std::string Seed(bool postgres, long long players) {
  const std::string n = std::to_string(players - 1);
  const std::string rows = postgres ? "SELECT i::bigint AS i FROM generate_series(0, " + n + ") AS g(i)"
                                    : "WITH RECURSIVE g(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM g WHERE i < " + n +
                                          ") SELECT i FROM g";
  const std::string text = postgres ? "i::text" : "i";
  return "BEGIN;"
         "INSERT INTO accounts(id, device_hash, display_name, created, last_login) SELECT 'P' || " + text +
         ", 'D' || " + text + ", 'Player' || " + text + ", 't', 't' FROM (" + rows + ") AS s;"
         "INSERT INTO statistics(player_id, name, value, serial, inv) SELECT 'P' || " + text +
         ", 'TheUlvarors', (i * 7919) % 1000, 1700000000000000 + (i * 104729) % 31536000000000, "
         "2147483647 - (i * 7919) % 1000 FROM (" + rows + ") AS s;" +
         server::sql::RankCountsFromStatistics() + "COMMIT;";
}

struct Figures {
  double median, slowest;
};

template <class F>
Figures Time(F read) {
  std::vector<double> ms;
  for (int i = 0; i < kReads; ++i) {
    const auto t0 = Clock::now();
    if (!read(i)) {
      std::fprintf(stderr, "a read failed\n");
      std::exit(1);
    }
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], ms.back()};
}

constexpr long long kSizes[] = {10000, 100000, 1000000};

struct Row {
  std::string what;
  std::vector<Figures> bySize;
};

std::vector<Row> Measure(const std::string& where, bool postgres, std::vector<Row> rows, long long players) {
  auto raw = postgres ? server::OpenPostgres(where) : server::OpenSqlite(where);
  {
    auto store = server::OpenStorage(where, 1);  // migrates
    if (!raw || !store) std::exit(1);
  }
  const auto t0 = Clock::now();
  if (!raw->Exec(Seed(postgres, players).c_str())) std::exit(1);
  if (postgres) raw->Exec("ANALYZE");
  std::fprintf(stderr, "seeded %lld players in %.1f s\n", players,
               std::chrono::duration<double>(Clock::now() - t0).count());
  auto store = server::OpenStorage(where, 1);
  std::mt19937 random(7);
  std::vector<std::string> anyone;
  for (int i = 0; i < kReads; ++i) anyone.push_back("P" + std::to_string(random() % players));
  std::vector<long long> places;
  for (int i = 0; i < kReads; ++i) places.push_back(static_cast<long long>(random() % (players - 100)));
  const auto standing = [&](const std::string& id) { return store->Standing("TheUlvarors", id).has_value(); };
  // The top player: the first of value 999's serials.
  auto top = store->Ranking("TheUlvarors", 0, 1, false);
  const std::string best = top && !top->empty() ? top->front().account.id : "P0";
  auto middle = store->Ranking("TheUlvarors", players / 2, 1, false);
  const std::string mid = middle && !middle->empty() ? middle->front().account.id : "P0";
  const std::vector<std::pair<std::string, Figures>> figures = {
      {"own place, top player", Time([&](int) { return standing(best); })},
      {"own place, middle player", Time([&](int) { return standing(mid); })},
      {"own place, any player", Time([&](int i) { return standing(anyone[i]); })},
      {"top ten with statistics", Time([&](int) { return store->Ranking("TheUlvarors", 0, 10, true).has_value(); })},
      {"page of 100 anywhere", Time([&](int i) { return store->Ranking("TheUlvarors", places[i], 100, false).has_value(); })},
      {"page of 100 at 500,000 or the middle",
       Time([&](int) { return store->Ranking("TheUlvarors", std::min(500000LL, players / 2), 100, false).has_value(); })},
  };
  if (rows.empty())
    for (auto& [what, f] : figures) rows.push_back({what, {}});
  for (size_t i = 0; i < figures.size(); ++i) rows[i].bySize.push_back(figures[i].second);
  return rows;
}

void Print(const char* store, const std::vector<Row>& rows) {
  std::printf("\n%s: ms per read, median (slowest of %d)\n", store, kReads);
  std::printf("%-38s %18s %18s %18s %8s %8s\n", "", "10k players", "100k players", "1M players", "100k/10k",
              "1M/100k");
  for (const auto& r : rows) {
    const auto& f = r.bySize;
    std::printf("%-38s %9.3f (%6.2f) %9.3f (%6.2f) %9.3f (%6.2f) %8.2f %8.2f\n", r.what.c_str(), f[0].median,
                f[0].slowest, f[1].median, f[1].slowest, f[2].median, f[2].slowest, f[1].median / f[0].median,
                f[2].median / f[1].median);
  }
}

}  // namespace

int main() {
  for (bool postgres : {false, true}) {
    std::vector<Row> rows;
    for (long long players : kSizes) {
      server_tests::TempDir dir("ranks");
      std::unique_ptr<server_tests::PostgresCluster> pg;
      std::string where = (dir.path() / "server.db").string();
      if (postgres) {
        pg = std::make_unique<server_tests::PostgresCluster>(true);
        if (pg->url().empty()) {
          std::fprintf(stderr, "PostgreSQL skipped: %s\n", pg->skipReason().c_str());
          return 0;
        }
        where = pg->url();
      }
      rows = Measure(where, postgres, rows, players);
    }
    Print(postgres ? "PostgreSQL" : "SQLite", rows);
  }
  return 0;
}
