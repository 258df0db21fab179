/*
 * Runs the state managers inside a live engine against an in-memory store, checking what they load
 * when created, what they write and when, and how they treat records they cannot read. A test
 * first plants raw text or integers in the store, then creates the manager with Make, because the
 * manager reads its record at that moment. Later checks compare the manager's fields with the
 * exact text in the store, which separates changes held in memory from changes that were saved.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "platform/kvstore.h"
#include "state/AchivmentsManager.h"
#include "state/BalanceManager.h"
#include "state/MigrationManager.h"
#include "state/PrefsKeys.h"
#include "state/PrefsManager.h"
#include "state/SavedDataManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::KeyValueStore;
using namespace engine;

class StateTest : public testing_support::EngineTest {
 protected:
  // The engine fixture is the base class, so it is built before the store is made current;
  // managers are created only later, in the test bodies, and so find this store.
  StateTest() : store_(KeyValueStore::InMemory()) { KeyValueStore::SetCurrent(store_); }
  // The store stays current through the engine's teardown, which saves the kept managers.

  template <class T>
  T& Make(const std::string& name) {
    // The component has already loaded its record when AddComponent returns, which is why tests
    // can inspect it without running a frame.
    GameObject& obj = SceneManager::PersistentScene().CreateObject(name);
    return obj.AddComponent<T>();
  }
  std::shared_ptr<KeyValueStore> store_;
};

TEST_F(StateTest, AFreshRecordHasCoins100ScoreZeroAndNoName) {
  auto& saved = Make<SavedDataManager>("saved");
  EXPECT_EQ(SavedDataManager::Instance.get(), &saved);
  EXPECT_EQ(saved.currentSaveData.coins, 100);
  EXPECT_EQ(saved.currentSaveData.score, 0);
  EXPECT_FALSE(saved.currentSaveData.enteredName.has_value());
  EXPECT_TRUE(saved.isTeams);
  EXPECT_FALSE(store_->HasKey(PrefsKeys::SaveData));  // loading writes nothing
}

// Each call adds to the running total and writes the whole record at once, so 5 and 5 are stored
// as 10. Entering a name rewrites the record too and must carry the score along.
TEST_F(StateTest, SaveScoreTwiceAddsUpInTheStore) {
  auto& saved = Make<SavedDataManager>("saved");
  saved.SaveScore(5);
  saved.SaveScore(5);
  EXPECT_EQ(saved.currentSaveData.score, 10);
  EXPECT_EQ(store_->GetString(PrefsKeys::SaveData), R"({"enteredName":null,"coins":100,"score":10})");
  saved.NameEntered("Huda");
  EXPECT_EQ(store_->GetString(PrefsKeys::SaveData), R"({"enteredName":"Huda","coins":100,"score":10})");
}

TEST_F(StateTest, TheFirstManagerStaysAndALaterOneRemovesItself) {
  store_->SetString(PrefsKeys::SaveData, R"({"enteredName":"Rami","coins":3,"score":4})");
  auto& first = Make<SavedDataManager>("first");
  auto& second = Make<SavedDataManager>("second");
  EXPECT_EQ(second.currentSaveData.enteredName, "Rami");  // it loaded before it left
  // Taken while the second manager still exists. After the frame the plain reference called second
  // no longer refers to a live component, whereas a Ref can be tested.
  Ref<GameObject> secondObj(&second.gameObject());
  Frames(1);
  EXPECT_FALSE(secondObj);
  EXPECT_EQ(SavedDataManager::Instance.get(), &first);
}

TEST_F(StateTest, TheRecordIsWrittenWhenTheGameQuits) {
  auto& saved = Make<SavedDataManager>("saved");
  // Changed directly in memory with no save call, so the 250 can reach the store only through the
  // manager's teardown. Destruction is deferred, hence the frame that follows.
  saved.currentSaveData.coins = 250;
  Object::Destroy(&saved.gameObject());
  Frames(1);
  EXPECT_EQ(store_->GetString(PrefsKeys::SaveData), R"({"enteredName":null,"coins":250,"score":0})");
}

TEST_F(StateTest, AnUnreadableRecordGivesDefaultsAndStaysUntilTheGameWritesIt) {
  // Three kinds of damage: text that is not JSON, JSON that is not an object, and an object whose
  // member has the wrong type.
  for (const char* bad : {"{not json", "[1,2,3]", R"({"coins":"many"})"}) {
    store_->SetString(PrefsKeys::SaveData, bad);
    auto& saved = Make<SavedDataManager>("saved");
    EXPECT_EQ(saved.currentSaveData.score, 0) << bad;
    EXPECT_TRUE(Logged("SaveData")) << bad;
    Object::Destroy(&saved.gameObject());  // quitting does not overwrite what it could not read
    Frames(1);
    EXPECT_EQ(store_->GetString(PrefsKeys::SaveData), bad);
  }
  // The last damaged text is still stored here. The first deliberate save replaces it with the
  // defaults plus the 5 points just added.
  auto& saved = Make<SavedDataManager>("saved");
  saved.SaveScore(5);
  EXPECT_EQ(store_->GetString(PrefsKeys::SaveData), R"({"enteredName":null,"coins":100,"score":5})");
}

TEST_F(StateTest, AnIntegerUnderTheRecordKeyIsReadAsANewRecord) {
  store_->SetInt(PrefsKeys::SaveData, 5);
  auto& saved = Make<SavedDataManager>("saved");
  EXPECT_EQ(saved.currentSaveData.coins, 100);
  EXPECT_TRUE(Logged("SaveData"));
}

struct RankCase {
  const char* currentxp;  // nullptr: key absent
  int rank;
};

// Adds the parameter interface to the store fixture, so each rank case runs with a fresh engine
// and store.
class MigrationTest : public StateTest, public ::testing::WithParamInterface<RankCase> {};

TEST_P(MigrationTest, MapsTheOldRankAndClearsTheCounters) {
  if (GetParam().currentxp) store_->SetString(PrefsKeys::currentxp, GetParam().currentxp);
  // Every counter starts above zero, so a reset is visible, and rank 3 differs from the 0 expected
  // for unknown names, so those must really be overwritten.
  store_->SetString(PrefsKeys::Achievements, R"({"rank":3,"gamesRow":4,"roundRow":5,"gamesPlayed":6})");
  auto& achivments = Make<AchivmentsManager>("achivments");
  // Confirms the record was loaded; otherwise the zeros checked after the migration would prove
  // nothing.
  ASSERT_EQ(achivments.data.gamesPlayed, 6);
  Make<MigrationManager>("migration").StartMigration();
  EXPECT_EQ(achivments.data.rank, GetParam().rank);
  EXPECT_EQ(achivments.data.gamesRow, 0);
  EXPECT_EQ(achivments.data.roundRow, 0);
  EXPECT_EQ(achivments.data.gamesPlayed, 0);
  // Only the record in memory changed.
  EXPECT_EQ(store_->GetString(PrefsKeys::Achievements), R"({"rank":3,"gamesRow":4,"roundRow":5,"gamesPlayed":6})");
}

// Names match exactly, including case: "Master Guru" gives 6 but "master guru" gives 0. Unknown,
// empty and absent names also give 0.
INSTANTIATE_TEST_SUITE_P(OldRanks, MigrationTest,
                         ::testing::Values(RankCase{"Rookie", 1}, RankCase{"Experienced", 2}, RankCase{"Professional", 3},
                                           RankCase{"Master", 4}, RankCase{"Guru", 5}, RankCase{"Master Guru", 6},
                                           RankCase{"Amateur", 0}, RankCase{"master guru", 0}, RankCase{"GURU", 0},
                                           RankCase{"", 0}, RankCase{nullptr, 0}),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores here and
                           // needs unique names. Other characters become underscores and the index
                           // is appended, so "Master Guru" becomes Master_Guru_5 and the absent
                           // key absent_10.
                           std::string name = info.param.currentxp ? info.param.currentxp : "absent";
                           if (name.empty()) name = "empty";
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name + "_" + std::to_string(info.index);
                         });

TEST_F(StateTest, TheOldGameCountMovesToPlayedGameNumber) {
  struct Case {
    const char* stored;  // nullptr: absent
    int expected;
    bool warns;
  };
  // The absent case has to stay first: nothing removes the old key between rounds, so after "17"
  // it is always present. The last text is a valid number but too large for 32 bits, so it warns
  // and gives 0 like a word does.
  const Case cases[] = {{nullptr, 0, false}, {"17", 17, false}, {"0", 0, false},
                        {"seventeen", 0, true}, {"99999999999", 0, true}};
  Make<AchivmentsManager>("achivments");
  for (const auto& c : cases) {
    // A value the migration would not produce, so an expected 0 shows that it was written and not
    // merely left over.
    store_->SetInt(PrefsKeys::PlayedGameNumber, -1);
    if (c.stored) store_->SetString(PrefsKeys::numberofplayedgames, c.stored);
    // Log lines pile up over the loop, so each round looks for growth instead of asking whether
    // the text ever appeared.
    const int warningsBefore = CountLogged("numberofplayedgames");
    Make<MigrationManager>("migration").StartMigration();
    EXPECT_EQ(PrefsManager::PlayedGameNumber(), c.expected) << (c.stored ? c.stored : "absent");
    EXPECT_EQ(CountLogged("numberofplayedgames") > warningsBefore, c.warns);
    if (c.stored) {
      EXPECT_EQ(store_->GetString(PrefsKeys::numberofplayedgames), c.stored);
    }
  }
}

// The text is cut off in the middle of the object. Loading falls back to rank 0 but leaves the
// text stored; only the explicit save replaces it.
TEST_F(StateTest, AnUnreadableAchievementsRecordStartsFromRankZero) {
  store_->SetString(PrefsKeys::Achievements, "{\"rank\":");
  auto& achivments = Make<AchivmentsManager>("achivments");
  EXPECT_EQ(achivments.data.rank, 0);
  EXPECT_TRUE(Logged("Achivments"));
  EXPECT_EQ(store_->GetString(PrefsKeys::Achievements), "{\"rank\":");
  achivments.data.rank = 2;
  achivments.SaveAchivments();
  EXPECT_EQ(store_->GetString(PrefsKeys::Achievements), R"({"rank":2,"gamesRow":0,"roundRow":0,"gamesPlayed":0})");
}

TEST_F(StateTest, BalanceIsTheCoinCount) {
  BalanceManager* balance = BalanceManager::Instance();
  ASSERT_NE(balance, nullptr);
  store_->SetInt(PrefsKeys::CoinsCount, 9999);
  // The amount replaces the balance instead of being added to it: 9999 followed by 120 gives 120.
  balance->PostTransaction(120);
  EXPECT_EQ(balance->GetBalance(), 120);
  EXPECT_EQ(store_->PendingCount(), 0u);
  balance->PostTransaction(10);
  // The comparison includes equality: a balance of 10 covers a price of 10, while 9 does not.
  EXPECT_TRUE(balance->IsEnoughCoinsToPlay(10));
  balance->PostTransaction(9);
  EXPECT_FALSE(balance->IsEnoughCoinsToPlay(10));
  // A negative amount reads back as an empty balance, which still covers a price of 0.
  balance->PostTransaction(-5);
  EXPECT_EQ(balance->GetBalance(), 0);
  EXPECT_TRUE(balance->IsEnoughCoinsToPlay(0));
}

}  // namespace
