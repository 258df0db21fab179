// The classic result panel works on key-value counters only; and the hearts counter.

#include "result_flow_support.h"

#include "match/RoundController.h"
#include "progression/HeartsView.h"
#include "progression/SceneController.h"
#include "state/PrefsManager.h"

namespace result_test {
namespace {

using AdditiveScreens_Result::SceneController;

class ClassicPanelTest : public ResultFlowTest {
 protected:
  // Pointers into the panel's scene, good while that scene is loaded. The loss images are kept
  // apart as plain pointers because Filled takes those.
  struct Panel {
    SceneController* c = nullptr;
    std::vector<Image*> loss;
  };
  static constexpr const char* kPanelScene = "Tests/Classic result panel";

  // Builds a fresh panel with the references SceneController needs and loads it additively, so a
  // finished game opened before stays loaded beneath it. Stored values that the panel should read
  // on opening have to be set before this call.
  Panel Open() {
    Panel p;
    LoadScene(kPanelScene, [&p](Scene& scene) {
      GameObject& root = scene.CreateObject("Panel");
      SceneController& c = root.AddComponent<SceneController>();
      auto label = [&](const char* name) { return Ref<Text>(scene.CreateObject(name, &root.transform()).AddComponent<Text>()); };
      c.StartGameText = label("Start");
      c.CoinsCountContenerText = label("Coins");
      c.NumberOfLevelText = label("Level");
      c.EntryCoinsText = label("Entry");
      for (int i = 0; i < 5; ++i) {
        Image& w = scene.CreateObject("Win " + std::to_string(i), &root.transform()).AddComponent<Image>();
        // Bars start empty, so whatever is filled later was filled by the panel.
        w.fillAmount = 0;
        c.winBar.push_back(w);
        Image& l = scene.CreateObject("Loss " + std::to_string(i), &root.transform()).AddComponent<Image>();
        l.fillAmount = 0;
        c.lossBar.push_back(l);
        p.loss.push_back(&l);
      }
      GameObject& extra = scene.CreateObject("Extra chance", &root.transform());
      // Starts hidden, so finding it active shows that the panel offered the extra chance.
      extra.SetActive(false);
      c.extraChanceRewrdButton = &extra;
      for (Ref<GameObject>* b : {&c.Next_But, &c.MainMenu_Button, &c.Achievement_img, &c.Chance_img})
        *b = &scene.CreateObject("Button", &root.transform());
      c.WinStreackBorder = scene.CreateObject("Border", &root.transform()).transform();
      p.c = &c;
    }, LoadSceneMode::Additive);
    // Gives the panel a frame to write its texts and bars before a test reads them.
    Frames(1);
    return p;
  }
  // Looks the store up on each call; the fixture's SetUp puts a new in-memory one in place for
  // each test.
  static KeyValueStore& Store() { return KeyValueStore::Current(); }
  // Each image stands for one game, so four full images add up to 4.
  static float Filled(const std::vector<Image*>& bar) {
    float sum = 0;
    for (Image* i : bar) sum += i->fillAmount;
    return sum;
  }
};

TEST_F(ClassicPanelTest, LevelFourWritesNoCoinsAndShowsItsNumber) {
  Store().SetInt("Level", 4);
  // A new game makes the button read "Play"; the replay cases further down leave this unset.
  Store().SetInt("NewGame", 1);
  Panel p = Open();
  EXPECT_EQ(p.c->CoinsCountContenerText->text, "");
  EXPECT_EQ(p.c->NumberOfLevelText->text, "4");
  EXPECT_EQ(p.c->StartGameText->text, "Play");
}

// The player's coins, as every other coin counter shows them; not the older local count.
TEST_F(ClassicPanelTest, LevelsOneToThreeShowThePlayersCoins) {
  for (int level : {1, 2, 3}) {
    SCOPED_TRACE(level);
    Store().SetInt("Level", level);
    Store().SetInt("NewGame", 1);
    Record().PlayerCoins = 77;
    PrefsManager::CoinsCount(300);
    Panel p = Open();
    EXPECT_EQ(p.c->CoinsCountContenerText->text, "77");
  }
}

TEST_F(ClassicPanelTest, ALostGameCountsTheLossesLeft) {
  struct Case {
    int before;
    int after;
    float lossFilled;
    bool lost;  // the run is over: "Replay" and the extra chance
  };
  // The panel takes one loss off when it opens on a lost game. 5 becomes 4 and the run goes on; 1
  // becomes 0 and the run is over. From 0 the counter drops to -1, yet the bar stays at zero and
  // the run still counts as over.
  for (const Case& c : {Case{5, 4, 4, false}, Case{1, 0, 0, true}, Case{0, -1, 0, true}}) {
    SCOPED_TRACE(c.before);
    Store().SetInt("Count_Player_lose", c.before);
    // Set again on every pass, because a finished run leaves it off and the next case would start
    // from that.
    Store().SetInt("Can continue on rounds", 1);
    OpenFinishedGame(Outcome::ComputerWon);
    Panel p = Open();
    EXPECT_EQ(SceneController::NumberOfPlayerLoss(), c.after);
    EXPECT_FLOAT_EQ(Filled(p.loss), c.lossFilled);
    EXPECT_EQ(p.c->StartGameText->text, c.lost ? "Replay" : "");
    EXPECT_EQ(p.c->extraChanceRewrdButton->activeSelf(), c.lost);
    EXPECT_EQ(SceneController::CanContinueOnRounds(), !c.lost);
    EXPECT_FALSE(p.c->EntryCoinsText->gameObject().activeSelf());
    if (c.lost) {
      EXPECT_EQ(PrefsManager::HighestScore(), 37);  // the human's match score
    }
  }
}

TEST_F(ClassicPanelTest, AWonGameFillsTheWinBar) {
  // Opening on a won game raises 2 wins to 3 and leaves the 3 losses alone.
  Store().SetInt("Count_Player_Win", 2);
  Store().SetInt("Count_Player_lose", 3);
  OpenFinishedGame(Outcome::HumanWon);
  Panel p = Open();
  EXPECT_EQ(SceneController::NumberOfPlayerWin(), 3);
  float wins = 0;
  // Summed by hand, as winBar holds references where Filled expects plain pointers.
  for (auto& w : p.c->winBar) wins += w->fillAmount;
  EXPECT_FLOAT_EQ(wins, 3);
  EXPECT_EQ(SceneController::NumberOfPlayerLoss(), 3);
}

TEST_F(ClassicPanelTest, ReplayChargesTenCoins) {
  struct Case {
    int coins;
    int bank;
    int coinsAfter;
    bool gameLoads;
  };
  // A replay costs 10. With 10 coins the game loads and 0 remain; with 9 nothing is charged or
  // loaded. With 25 coins and 40 in the bank, 15 remain, but the way leads to the reward scene
  // first, so the game itself is not loaded yet.
  for (const Case& c : {Case{10, 0, 0, true}, Case{9, 0, 9, false}, Case{25, 40, 15, false}}) {
    SCOPED_TRACE(c.coins);
    OpenFinishedGame(Outcome::ComputerWon);
    // OpenFinishedGame has just loaded the same game scene, which would otherwise be counted as
    // the replay's load.
    loads_.clear();
    Store().SetInt("NewGame", 1);
    Panel p = Open();
    // From here on the values are set after opening, so the press sees exactly these, whatever the
    // panel wrote on its way up. NewGame goes back to 0 to reach the replay branch.
    Store().SetInt("NewGame", 0);
    PrefsManager::CoinsCount(c.coins);
    Store().SetInt("Count_Player_Win", 2);
    Store().SetInt("Count_Player_lose", 1);
    Store().SetInt("ResultBank", c.bank);
    // A winner is planted so that clearing it can be seen; in the 9 coin case it has to survive.
    RoundController::Instance()->lastWinner = std::make_shared<Player>();
    p.c->WhenPressOnStartTheGameButton();
    Frames(2);
    // Paying for the replay starts a new match: no last winner opens it.
    EXPECT_EQ(RoundController::Instance()->lastWinner == nullptr, c.coins >= 10);
    EXPECT_EQ(PrefsManager::CoinsCount(), c.coinsAfter);
    EXPECT_EQ(LoadsOf(Scenes::GameModule_TwoPlayerPortrait), c.gameLoads ? 1 : 0);
    if (c.coins >= 10) {
      // The planted 2 wins and 1 loss must be gone, but only when the replay was paid for.
      EXPECT_EQ(SceneController::NumberOfPlayerWin(), 0);
      EXPECT_EQ(SceneController::NumberOfPlayerLoss(), 0);
    }
    if (c.bank > 0) {
      // Paid out through the coins reward scene; the bank is emptied.
      EXPECT_EQ(Store().GetInt("LastScene"), 1);
      EXPECT_EQ(Store().GetInt("ResultBank"), 0);
      EXPECT_TRUE(Logged("04 Additive Menus/00 Shared/Bonus/Bonus"));
    }
  }
}

TEST_F(ClassicPanelTest, PlayStartsARunOfThreeLosses) {
  OpenFinishedGame(Outcome::HumanWon);
  loads_.clear();
  // Takes the "Play" branch of the same button: wins restart at 0 and losses at 3, whereas a paid
  // replay leaves both at 0.
  Store().SetInt("NewGame", 1);
  Panel p = Open();
  p.c->WhenPressOnStartTheGameButton();
  Frames(2);
  EXPECT_EQ(SceneController::NumberOfPlayerWin(), 0);
  EXPECT_EQ(SceneController::NumberOfPlayerLoss(), 3);
  EXPECT_EQ(LoadsOf(Scenes::GameModule_TwoPlayerPortrait), 1);
}

// "NewGame" holding the text "true" (as the menus write it) reads as no new game.
TEST_F(ClassicPanelTest, NewGameAsTextReadsFalse) {
  Store().SetString("NewGame", "true");
  EXPECT_FALSE(SceneController::IsNewGame());
  // No "Level" has been stored in this test, and the number then reads as 1.
  EXPECT_EQ(SceneController::NumberOfLevel(), 1);
}

// With an empty bank after the first launches the panel leaves for the arena road, once.
TEST_F(ClassicPanelTest, AnEmptyBankSendsThePlayerToTheRoadOnce) {
  RegisterEmpty(Scenes::AdditiveMenus_05Game_roads);
  PrefsManager::LaunchCount(3);
  Store().SetInt("NewGame", 1);
  Open();
  // Extra frames after the first, so that a second load would have time to show up in the count.
  Frames(5);
  EXPECT_EQ(LoadsOf(Scenes::AdditiveMenus_05Game_roads), 1);
}

TEST_F(ClassicPanelTest, TheHeartsCounterFollowsTheStock) {
  Record().PlayerHearts = 3;
  HeartsView* view = nullptr;
  LoadScene("Tests/Hearts counter", [&view](Scene& scene) {
    GameObject& o = scene.CreateObject("Hearts");
    view = &o.AddComponent<HeartsView>();
    Text& t = scene.CreateObject("Count", &o.transform()).AddComponent<Text>();
    // A known starting size, against which the growth to 50 below is measured.
    t.fontSize = 30;
    view->heartsCountText = t;
  }, LoadSceneMode::Additive);
  Frames(1);
  EXPECT_EQ(view->heartsCountText->text, "3");
  // Changes the record directly and tells the view nothing; one frame later the text must have
  // followed.
  Record().PlayerHearts = 5;
  Frames(1);
  EXPECT_EQ(view->heartsCountText->text, "5");
  // The change of stock also animates the text: after 0.32 s its size has gone from 30 to 50.
  Seconds(0.32f);
  EXPECT_FLOAT_EQ(view->heartsCountText->fontSize, 50);
  // The limit is inclusive: a stock of 5 is enough for 5 but not for 6.
  EXPECT_TRUE(view->IsEnoughhearts(5));
  EXPECT_FALSE(view->IsEnoughhearts(6));
}

}  // namespace
}  // namespace result_test
