// The same checks for both stores: SQLite in a temporary file and PostgreSQL in a cluster
// the test starts itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

#include "ServerFixture.h"
#include "server/SqlStorage.h"
#include "server/Storage.h"

using namespace server;
using namespace server_tests;
using engine::backend::StatisticUpdate;

namespace {

constexpr Storage::DataQuota kRoomy{16, 1 << 20};

// Runs every test once per store named at the bottom. where_ keeps the path or URL that SetUp
// opened, so a test can close store_ and open the same data again.
class StorageTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (std::string(GetParam()) == "postgres") {
      pg_ = std::make_unique<PostgresCluster>();
      // A skip returns from SetUp with store_ still null. GoogleTest then leaves out the test
      // body, as it does after the fatal assertion below, so the tests use store_ without checking
      // it.
      if (pg_->url().empty()) GTEST_SKIP() << pg_->skipReason();
      where_ = pg_->url();
    } else {
      where_ = (dir_.path() / "server.db").string();
    }
    store_ = OpenStorage(where_, 2);
    ASSERT_TRUE(store_);
  }
  // EXPECT rather than ASSERT, because a fatal assertion cannot return from a function with a
  // result. A failed login records the failure and gives an empty id.
  std::string NewAccount(const std::string& device) {
    auto row = store_->Login(device, "ID-" + device, true, "JO", "2026-01-01T00:00:00Z");
    EXPECT_TRUE(row && *row);
    return row && *row ? (*row)->id : "";
  }
  // The serial orders the posts and settles ties in the ranking, where the lower one comes first.
  // A failure here leaves Post only, not the test that called it.
  void Post(const std::string& id, int value, long long serial) {
    ASSERT_TRUE(store_->PutStatistics(id, {StatisticUpdate{"TheUlvarors", value, {}}}, serial));
  }
  // Members are destroyed in reverse order, so store_ goes before the cluster and the directory
  // its data lives in.
  TempDir dir_{"store"};
  std::unique_ptr<PostgresCluster> pg_;
  std::string where_;
  std::unique_ptr<Storage> store_;
};

TEST_P(StorageTest, AccountsSessionsAndRecordsSurviveReopening) {
  auto missing = store_->Login("dev-a", "A", false, "", "t");
  ASSERT_TRUE(missing);
  EXPECT_FALSE(*missing) << "no account is made unless asked";

  auto made = store_->Login("dev-a", "A", true, "JO", "t1");
  ASSERT_TRUE(made && *made);
  EXPECT_TRUE((*made)->created);
  auto again = store_->Login("dev-a", "B", true, "EG", "t2");
  ASSERT_TRUE(again && *again);
  EXPECT_EQ((*again)->id, "A");
  EXPECT_FALSE((*again)->created);

  ASSERT_TRUE(store_->AddSession("hash-live", "A", 2000, 1, 4));
  ASSERT_TRUE(store_->AddSession("hash-old", "A", 500, 2, 4));
  EXPECT_EQ(store_->SessionPlayer("hash-live", 1000).value_or("?"), "A");
  EXPECT_EQ(store_->SessionPlayer("hash-old", 1000).value_or("?"), "") << "expired";
  EXPECT_EQ(store_->SessionPlayer("hash-none", 1000).value_or("?"), "");
  ASSERT_TRUE(store_->DropExpiredSessions(1000));

  // Text goes in as bound values, quotes and all.
  const std::string awkward = "'); DROP TABLE accounts; -- \"\\ عربي";
  ASSERT_EQ(store_->PutUserData("A", {{"GameData", awkward}, {"Other", "1"}}, "t3", kRoomy), Storage::PutResult::Stored);
  ASSERT_EQ(store_->PutUserData("A", {{"Other", "2"}}, "t4", kRoomy), Storage::PutResult::Stored);
  ASSERT_TRUE(store_->SetDisplayName("A", awkward));
  ASSERT_TRUE(store_->SetAvatarUrl("A", "7"));
  Post("A", 3, 10);

  store_.reset();
  store_ = OpenStorage(where_, 2);
  ASSERT_TRUE(store_) << "opening a second time runs no migration twice";
  auto data = store_->UserData("A");
  ASSERT_TRUE(data);
  ASSERT_EQ(data->size(), 2u);
  EXPECT_EQ(data->at("GameData").Value, awkward);
  EXPECT_EQ(data->at("Other").Value, "2");
  EXPECT_EQ(data->at("Other").LastUpdated, "t4");
  auto account = store_->Account("A");
  ASSERT_TRUE(account && *account);
  EXPECT_EQ((*account)->displayName, awkward);
  EXPECT_EQ((*account)->avatarUrl, "7");
  EXPECT_EQ((*account)->countryCode, "EG") << "the location of the last login";
  EXPECT_EQ(store_->SessionPlayer("hash-live", 1000).value_or("?"), "A");
  auto stats = store_->Statistics("A");
  ASSERT_TRUE(stats);
  ASSERT_EQ(stats->size(), 1u);
  EXPECT_EQ(stats->front().Value, 3);
  auto nobody = store_->Account("nobody");
  ASSERT_TRUE(nobody);
  EXPECT_FALSE(*nobody);
}

TEST_P(StorageTest, RankingOrdersByValueThenByWhoGotThereFirst) {
  const std::string a = NewAccount("a"), b = NewAccount("b"), c = NewAccount("c"), d = NewAccount("d");
  // Value decides first, then the lower serial: c has 5 at serial 10, a has 5 at 30, and b falls
  // from 9 to 2. The order is c, a, b.
  Post(a, 5, 30);
  Post(b, 9, 20);
  Post(c, 5, 10);  // c reached 5 before a
  Post(b, 2, 40);  // the new value replaces the old
  ASSERT_TRUE(store_->PutStatistics(a, {StatisticUpdate{"Coins", 450, {}}}, 50));
  auto top = store_->Ranking("TheUlvarors", 0, 10, true);
  ASSERT_TRUE(top);
  std::vector<std::string> order;
  for (auto& r : *top) order.push_back(r.account.id + "=" + std::to_string(r.value));
  EXPECT_EQ(order, (std::vector<std::string>{c + "=5", a + "=5", b + "=2"}));
  ASSERT_EQ((*top)[1].statistics.size(), 2u) << "every statistic of the listed player";
  EXPECT_EQ((*top)[1].statistics[0].Name, "Coins");
  EXPECT_EQ((*top)[1].statistics[0].Value, 450);
  EXPECT_EQ((*top)[0].statistics.size(), 1u);
  // Skips one row and takes one, which is a, and asks for no statistics.
  auto page = store_->Ranking("TheUlvarors", 1, 1, false);
  ASSERT_TRUE(page && page->size() == 1);
  EXPECT_EQ(page->front().account.id, a);
  EXPECT_TRUE(page->front().statistics.empty());

  struct Case {
    std::string who;
    bool posted;
    long long ahead;
  };
  // ahead counts the players ranked before this one. d never posted, so all three are ahead of it
  // and the total stays 3.
  for (const Case& k : {Case{c, true, 0}, Case{a, true, 1}, Case{b, true, 2}, Case{d, false, 3}}) {
    auto s = store_->Standing("TheUlvarors", k.who);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->posted, k.posted) << k.who;
    EXPECT_EQ(s->ahead, k.ahead) << k.who;
    EXPECT_EQ(s->total, 3);
  }
  // A statistic nobody posted gives an empty list, not a failed call.
  auto other = store_->Ranking("Score", 0, 10, true);
  ASSERT_TRUE(other);
  EXPECT_TRUE(other->empty());
}

TEST_P(StorageTest, APlayerKeepsAFewSessionsAndUserDataWithinItsQuota) {
  const std::string a = NewAccount("a"), b = NewAccount("b");
  // The same expiry for all: the order they were made in decides.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(store_->AddSession("a" + std::to_string(i), a, 2000, 10 + i, 2));
  ASSERT_TRUE(store_->AddSession("b0", b, 1000, 1, 2));
  std::vector<std::string> live;
  for (const char* t : {"a0", "a1", "a2", "a3", "a4", "b0"}) live.push_back(store_->SessionPlayer(t, 500).value_or("?"));
  EXPECT_EQ(live, (std::vector<std::string>{"", "", "", a, a, b}));

  const Storage::DataQuota quota{2, 10};
  using R = Storage::PutResult;
  EXPECT_EQ(store_->PutUserData(a, {{"k1", "12345"}}, "t", quota), R::Stored);
  EXPECT_EQ(store_->PutUserData(a, {{"k2", "123456"}}, "t", quota), R::OverQuota) << "11 characters";
  EXPECT_EQ(store_->PutUserData(a, {{"k2", "\u0639\u0639\u0639\u0639\u0639"}}, "t", quota), R::Stored)
      << "characters, not bytes";
  EXPECT_EQ(store_->PutUserData(a, {{"k3", "1"}}, "t", quota), R::OverQuota) << "a third key";
  EXPECT_EQ(store_->PutUserData(a, {{"k1", "1234"}, {"k3", "1"}}, "t", quota), R::OverQuota);
  EXPECT_EQ(store_->PutUserData(a, {{"k1", ""}, {"k2", "1234567890"}}, "t", quota), R::Stored) << "replaced values";
  auto data = store_->UserData(a);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->size(), 2u);
  EXPECT_EQ(data->at("k2").Value, "1234567890");
}

TEST_P(StorageTest, PlacesAndDeepPagesAgreeWithTheWholeBoardSorted) {
  // Few values, so most players tie, and serials far apart and side by side, so that every
  // level of the counting tree has work; some players move down, up, or post the same again.
  std::mt19937 random(7);
  struct Player {
    std::string id;
    int value;
    long long serial;
  };
  std::vector<Player> players;
  for (int i = 0; i < 300; ++i) players.push_back({NewAccount("p" + std::to_string(i)), 0, 0});
  long long serial = 1;
  for (int round = 0; round < 2; ++round)
    for (auto& p : players) {
      if (round == 1 && random() % 3 != 0) continue;
      p.value = static_cast<int>(random() % 6);
      serial += random() % 4 == 0 ? 0 : static_cast<long long>(random() % 5000000);
      p.serial = serial;
      Post(p.id, p.value, p.serial);
    }
  auto sorted = players;
  std::sort(sorted.begin(), sorted.end(), [](const Player& a, const Player& b) {
    return std::tie(b.value, a.serial, a.id) < std::tie(a.value, b.serial, b.id);
  });
  for (size_t i = 0; i < sorted.size(); ++i) {
    auto s = store_->Standing("TheUlvarors", sorted[i].id);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->ahead, static_cast<long long>(i)) << sorted[i].id;
    ASSERT_EQ(s->total, 300);
  }
  for (long long offset : {0, 5, 63, 64, 65, 127, 128, 200, 295, 299, 300, 301, 5000}) {
    auto page = store_->Ranking("TheUlvarors", offset, 10, false);
    ASSERT_TRUE(page) << offset;
    std::vector<std::string> got, expected;
    for (auto& r : *page) got.push_back(r.account.id + "=" + std::to_string(r.value));
    for (long long i = offset; i < std::min<long long>(offset + 10, 300); ++i)
      expected.push_back(sorted[i].id + "=" + std::to_string(sorted[i].value));
    EXPECT_EQ(got, expected) << "the page from " << offset;
  }

  // The tree as a store that had the players before it had the tree builds it.
  auto raw = std::string(GetParam()) == "postgres" ? OpenPostgres(where_) : OpenSqlite(where_);
  ASSERT_TRUE(raw);
  ASSERT_TRUE(raw->Exec("DELETE FROM rank_counts"));
  ASSERT_TRUE(raw->Exec(sql::RankCountsFromStatistics().c_str()));
  for (size_t i : {0, 1, 150, 299}) {
    auto s = store_->Standing("TheUlvarors", sorted[i].id);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->ahead, static_cast<long long>(i));
  }
  auto page = store_->Ranking("TheUlvarors", 290, 10, false);
  ASSERT_TRUE(page && page->size() == 10);
  EXPECT_EQ(page->front().account.id, sorted[290].id);
}

INSTANTIATE_TEST_SUITE_P(Stores, StorageTest, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
