/*
 * Checks the typed preference accessors from both ends: a test plants a raw value in a key/value
 * store and reads it through PrefsManager, or sets it through PrefsManager and inspects what the
 * store holds. The fixture makes a fresh in-memory store current before each of its tests and
 * collects logged warnings, so defaults, clamping and bad text can be checked without touching
 * disk. The later tests need no fixture: they check number parsing alone, a store backed by a
 * temporary file, and the JSON form of SaveData.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/debug.h"
#include "platform/kvstore.h"
#include "state/PrefsKeys.h"
#include "state/PrefsManager.h"
#include "state/SaveData.h"

namespace {

using engine::KeyValueStore;

class PrefsTest : public ::testing::Test {
 protected:
  // The current store and the debug echo are process-wide, so what is changed here is put back in
  // TearDown. The sink keeps only warnings, which lets a test assert that a read was silent or
  // warned an exact number of times.
  void SetUp() override {
    store_ = KeyValueStore::InMemory();
    KeyValueStore::SetCurrent(store_);
    engine::Debug::SetEcho(false);
    sink_ = engine::Debug::AddSink([this](engine::LogLevel level, const std::string& line) {
      if (level == engine::LogLevel::Warning) warnings_.push_back(line);
    });
  }
  // The sink's lambda holds this and appends to warnings_, so it has to be removed before the
  // fixture is destroyed.
  void TearDown() override {
    engine::Debug::RemoveSink(sink_);
    engine::Debug::SetEcho(true);
    KeyValueStore::SetCurrent(nullptr);
  }
  std::shared_ptr<KeyValueStore> store_;
  std::vector<std::string> warnings_;
  int sink_ = 0;
};

// An absent key is not the same as a stored zero: coins start at 50, the level at 1 and the rank
// as the text "0", while the remaining numbers start at 0.
TEST_F(PrefsTest, AFreshInstallReadsTheDefaults) {
  EXPECT_EQ(PrefsManager::CoinsCount(), 50);
  EXPECT_EQ(PrefsManager::levelnum(), 1);
  EXPECT_EQ(PrefsManager::PlayerRank(), "0");
  EXPECT_EQ(PrefsManager::PlayerName(), "");
  EXPECT_EQ(PrefsManager::Achievements(), "");
  EXPECT_EQ(PrefsManager::PlayFabData(), "");
  // Each getter shares its name with a setter, so a bare function name would be ambiguous; the
  // lambda picks the overload without arguments.
  const std::vector<std::function<int()>> zeroInts{
      [] { return PrefsManager::numofopen(); },
      [] { return PrefsManager::LaunchCount(); },
      [] { return PrefsManager::firsttime(); },
      [] { return PrefsManager::PurchasedCoins(); },
      [] { return PrefsManager::AvatarIndex(); },
      [] { return PrefsManager::PlayedGameNumber(); },
      [] { return PrefsManager::WinsNumber(); },
      [] { return PrefsManager::playedmatches(); },
      [] { return PrefsManager::skinunlocked(); },
      [] { return PrefsManager::Ulvaro(); },
      [] { return PrefsManager::DefeatsNumber(); },
  };
  for (const auto& get : zeroInts) EXPECT_EQ(get(), 0);
  const std::vector<std::function<std::int64_t()>> zeroWide{
      [] { return PrefsManager::PlayerScore(); },
      [] { return PrefsManager::PlayerUlvaroScore(); },
      [] { return PrefsManager::OldUlvaroScore(); },
      [] { return PrefsManager::CurrentScore(); },
      [] { return PrefsManager::UsedContinue(); },
      [] { return PrefsManager::PlayerRankInLeaderboard(); },
      [] { return PrefsManager::HighestScore(); },
  };
  for (const auto& get : zeroWide) EXPECT_EQ(get(), 0);
  EXPECT_TRUE(warnings_.empty());
  EXPECT_TRUE(store_->Snapshot().empty());  // reading writes nothing
}

// A stored 0 reads 0 and not the default of 50, which applies only when the key is absent. The
// value 1 is the smallest that must pass through the clamp unchanged.
TEST_F(PrefsTest, ACoinCountBelowZeroReadsZero) {
  for (int stored : {-7, -1, 0, INT32_MIN}) {
    store_->SetInt(PrefsKeys::CoinsCount, stored);
    EXPECT_EQ(PrefsManager::CoinsCount(), 0) << stored;
  }
  store_->SetInt(PrefsKeys::CoinsCount, 1);
  EXPECT_EQ(PrefsManager::CoinsCount(), 1);
}

// Counters the game adds to read within 0..kMaxCounter, so a damaged store cannot make the
// next +1 overflow.
TEST_F(PrefsTest, CountersReadWithinTheirRange) {
  const struct {
    const char* key;
    int (*read)();
  } counters[] = {
      {PrefsKeys::WinsNumber, [] { return PrefsManager::WinsNumber(); }},
      {PrefsKeys::playedmatches, [] { return PrefsManager::playedmatches(); }},
      {PrefsKeys::DefeatsNumber, [] { return PrefsManager::DefeatsNumber(); }},
      {PrefsKeys::LaunchCount, [] { return PrefsManager::LaunchCount(); }},
      {PrefsKeys::Ulvaro, [] { return PrefsManager::Ulvaro(); }},
      {PrefsKeys::levelnum, [] { return PrefsManager::levelnum(); }},
  };
  for (const auto& c : counters) {
    // For levelnum this also separates clamping from the default: the damaged value reads 0,
    // although an absent key reads 1.
    store_->SetInt(c.key, INT32_MIN);
    EXPECT_EQ(c.read(), 0) << c.key;
    store_->SetInt(c.key, INT32_MAX);
    EXPECT_EQ(c.read(), PrefsManager::kMaxCounter) << c.key;
    store_->SetInt(c.key, 3);
    EXPECT_EQ(c.read(), 3) << c.key;
  }
}

// These values do not fit the store's 32-bit integers, so they are kept as text. Both the value
// read back and the exact stored text are checked, since a matching getter and setter could
// otherwise agree on a different format.
TEST_F(PrefsTest, WideValuesRoundTripAsDecimalText) {
  struct Wide {
    const char* key;
    std::function<std::int64_t()> get;
    std::function<void(std::int64_t)> set;
  };
  const std::vector<Wide> props{
      {PrefsKeys::PlayerScore, [] { return PrefsManager::PlayerScore(); }, [](std::int64_t v) { PrefsManager::PlayerScore(v); }},
      {PrefsKeys::PlayerUlvaroScore, [] { return PrefsManager::PlayerUlvaroScore(); }, [](std::int64_t v) { PrefsManager::PlayerUlvaroScore(v); }},
      {PrefsKeys::OldUlvaroScore, [] { return PrefsManager::OldUlvaroScore(); }, [](std::int64_t v) { PrefsManager::OldUlvaroScore(v); }},
      {PrefsKeys::CurrentScore, [] { return PrefsManager::CurrentScore(); }, [](std::int64_t v) { PrefsManager::CurrentScore(v); }},
      {PrefsKeys::UsedContinue, [] { return PrefsManager::UsedContinue(); }, [](std::int64_t v) { PrefsManager::UsedContinue(v); }},
      {PrefsKeys::PlayerRankInLeaderboard, [] { return PrefsManager::PlayerRankInLeaderboard(); }, [](std::int64_t v) { PrefsManager::PlayerRankInLeaderboard(v); }},
      {PrefsKeys::HighestScore, [] { return PrefsManager::HighestScore(); }, [](std::int64_t v) { PrefsManager::HighestScore(v); }},
  };
  // Five billion in either direction is beyond 32 bits, and the two limits prove that no digit is
  // lost at the edges of the 64-bit range. -1 and 0 cover a short negative and the value that
  // equals the default.
  const std::int64_t values[] = {5'000'000'000LL, -5'000'000'000LL, std::numeric_limits<std::int64_t>::max(),
                                 std::numeric_limits<std::int64_t>::min(), -1, 0};
  for (const auto& p : props) {
    for (std::int64_t v : values) {
      p.set(v);
      EXPECT_EQ(p.get(), v) << p.key;
      EXPECT_EQ(store_->GetString(p.key), std::to_string(v)) << p.key;
    }
  }
}

// The getter looks for text and does not convert an entry of the other type, so the stored 3 reads
// as 0.
TEST_F(PrefsTest, AWideValueStoredAsAnIntegerReadsTheDefault) {
  store_->SetInt(PrefsKeys::UsedContinue, 3);
  EXPECT_EQ(PrefsManager::UsedContinue(), 0);
}

TEST_F(PrefsTest, TextThatIsNotANumberReadsZeroWarnsOnceAndIsKept) {
  store_->SetString(PrefsKeys::HighestScore, "lots");
  EXPECT_EQ(PrefsManager::HighestScore(), 0);
  EXPECT_EQ(PrefsManager::HighestScore(), 0);  // read every frame by some screens
  // Asserted rather than expected, because the next line indexes the first warning. Two failed
  // reads must leave one entry, or a screen that reads each frame would flood the log.
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_NE(warnings_[0].find("highest_score"), std::string::npos);
  EXPECT_EQ(store_->GetString(PrefsKeys::HighestScore), "lots");
  // Until the game writes the key itself.
  PrefsManager::HighestScore(12);
  EXPECT_EQ(PrefsManager::HighestScore(), 12);
}

TEST(PrefsParse, DecimalTextAndWhatIsNot) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> expected;
  };
  // One sign and surrounding whitespace are accepted, and leading zeros stay decimal, so "007" is
  // 7. The rest of the text must be digits: "12a" gives no value instead of 12. A number one past
  // INT64_MAX gives no value either; it is not clamped.
  const Case cases[] = {
      {"0", 0}, {"42", 42}, {"-42", -42}, {"+7", 7}, {" 12 ", 12}, {"\t-3\n", -3}, {"007", 7},
      {"9223372036854775807", INT64_MAX}, {"-9223372036854775808", INT64_MIN},
      {"9223372036854775808", std::nullopt}, {"", std::nullopt}, {" ", std::nullopt}, {"-", std::nullopt},
      {"+-1", std::nullopt}, {"++1", std::nullopt}, {"1e3", std::nullopt}, {"12a", std::nullopt},
      {"1 2", std::nullopt}, {"0x10", std::nullopt}, {"3.0", std::nullopt}, {"true", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(PrefsManager::ParseInt64(c.text), c.expected) << '"' << c.text << '"';
  EXPECT_EQ(PrefsManager::ParseInt32("2147483647"), INT32_MAX);
  // This number would fit 64 bits, so the narrower parser has to check its own range instead of
  // cutting the result down.
  EXPECT_EQ(PrefsManager::ParseInt32("2147483648"), std::nullopt);
}

TEST(PrefsFlush, EverySetterMakesItsValuePermanentAtOnce) {
  // mkdtemp writes the generated name over the X characters, so this must be a writable array and
  // not a pointer to a literal.
  char tmpl[] = "/tmp/prefs-flush-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string path = engine::PrefsFilePath(tmpl);
  auto store = KeyValueStore::Open(path);
  KeyValueStore::SetCurrent(store);
  PrefsManager::CoinsCount(321);
  PrefsManager::PlayerName("Nour");
  PrefsManager::HighestScore(6'000'000'000LL);
  // No flush is requested here, so a count of zero shows that the setters did it themselves.
  EXPECT_EQ(store->PendingCount(), 0u);
  // A second look at the file, while the game's store is still open, sees the values.
  auto look = KeyValueStore::Open(path, {.create = false, .setAsideBadFile = false});
  EXPECT_EQ(look->GetInt(PrefsKeys::CoinsCount), 321);
  EXPECT_EQ(look->GetString(PrefsKeys::PlayerName), "Nour");
  EXPECT_EQ(look->GetString(PrefsKeys::HighestScore), "6000000000");
  // Both stores are released, and the current one cleared, before the directory under them is
  // deleted.
  look.reset();
  KeyValueStore::SetCurrent(nullptr);
  store.reset();
  std::filesystem::remove_all(tmpl);
}

TEST(SaveDataRecord, WritesItsMembersInOrderWithANullName) {
  // A missing name is written as null and not left out, and the member order is part of the
  // expected text. The record's 100 coins are separate from the coins_count preference, whose
  // default is 50.
  EXPECT_EQ(SaveData{}.ToJson().dump(), R"({"enteredName":null,"coins":100,"score":0})");
  SaveData d;
  d.enteredName = "Ali";
  d.coins = -5;
  d.score = 9'000'000'000LL;
  EXPECT_EQ(d.ToJson().dump(), R"({"enteredName":"Ali","coins":-5,"score":9000000000})");
}

// The return value says only whether the JSON was an object; trouble with single members is
// reported through the problems text. Missing, null and unknown members are no problem, while a
// wrong type or a number that does not fit, such as 18446744073709551615 for a signed 64-bit
// score, leaves that member at its default and is reported.
TEST(SaveDataRecord, ReadsTolerantly) {
  struct Case {
    const char* json;
    bool object;
    bool clean;
    std::optional<std::string> name;
    std::int64_t coins, score;
  };
  const Case cases[] = {
      {R"({"enteredName":"Ali","coins":7,"score":9000000000})", true, true, "Ali", 7, 9'000'000'000LL},
      {R"({})", true, true, std::nullopt, 100, 0},
      {R"({"enteredName":null,"coins":null})", true, true, std::nullopt, 100, 0},
      {R"({"score":5,"extra":[1,2]})", true, true, std::nullopt, 100, 5},
      {R"({"coins":"12","enteredName":3})", true, false, std::nullopt, 100, 0},
      {R"({"coins":1.5,"score":18446744073709551615})", true, false, std::nullopt, 100, 0},
      {R"([1,2])", false, false, std::nullopt, 100, 0},
      {R"("text")", false, false, std::nullopt, 100, 0},
  };
  for (const auto& c : cases) {
    SaveData out;
    // In the rows without a score this must come back as 0, even when the input is not an object
    // at all.
    out.score = 77;  // whatever it held is replaced
    std::string problems;
    EXPECT_EQ(SaveData::FromJson(nlohmann::json::parse(c.json), out, &problems), c.object) << c.json;
    EXPECT_EQ(problems.empty(), c.clean) << c.json;
    EXPECT_EQ(out.enteredName, c.name) << c.json;
    EXPECT_EQ(out.coins, c.coins) << c.json;
    EXPECT_EQ(out.score, c.score) << c.json;
  }
}

}  // namespace
