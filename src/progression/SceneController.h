#pragma once
// The classic result panel: a self-contained result screen that works on key-value counters
// only. It counts the wins and the losses left in a run, charges 10 coins for a replay, pays
// a coin bank out through the coins reward scene and sends the player to the arena road.

#include <cstdint>
#include <vector>

#include "platform/engine.h"
#include "platform/tween.h"

class MenuAnimation;
class PlayerView;
namespace ZelboHelpers { class NavigationController; }

namespace AdditiveScreens_Result {

class SceneController : public engine::Component {
 public:
  static inline engine::Ref<SceneController> instance;

  engine::Ref<ZelboHelpers::NavigationController> navigationController;
  std::vector<engine::Ref<engine::Image>> s;  // no behaviour
  std::vector<engine::Ref<PlayerView>> playerList;
  engine::Ref<engine::Text> StartGameText;
  engine::Ref<engine::Text> CoinsCountContenerText;
  engine::Ref<engine::Text> NumberOfLevelText;
  engine::Ref<engine::Text> EntryCoinsText;
  std::vector<engine::Ref<engine::Image>> winBar;
  std::vector<engine::Ref<engine::Image>> lossBar;  // at least four
  engine::Ref<engine::GameObject> extraChanceRewrdButton;
  engine::Ref<MenuAnimation> menuAnimation;  // one is added at start when the screen has none
  engine::Ref<engine::GameObject> MainMenu_Button;
  engine::Ref<engine::GameObject> Next_But;
  engine::Ref<engine::GameObject> Achievement_img;
  engine::Ref<engine::GameObject> Chance_img;
  engine::Ref<engine::RectTransform> WinStreackBorder;
  int AdsCount = 0;  // no behaviour

  static constexpr int kReplayCost = 10;

  // Straight reads and writes of the key-value store on every access.
  static int NumberOfPlayerWin();
  static void NumberOfPlayerWin(int value);
  static int NumberOfPlayerLoss();
  static void NumberOfPlayerLoss(int value);
  static bool IsNewGame();
  static void IsNewGame(bool value);
  static bool NewLevel();
  static void NewLevel(bool value);
  static bool CanContinueOnRounds();
  static void CanContinueOnRounds(bool value);
  static int NumberOfLevel();
  static void NumberOfLevel(int value);
  static int NumberOfRound();
  static void NumberOfRound(int value);
  static bool HaveCoinsInResultBank();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void WhenPressOnStartTheGameButton();
  void Playbutton();
  void NextRound();
  void Replay();
  void RewardingCoins(int coinsValue);
  void LossTheGame();
  void FinshTheLevel();
  void WhoTheWonTheRound();
  void fillWinBar(const std::vector<engine::Ref<engine::Image>>& bar);
  void fillLossBar(const std::vector<engine::Ref<engine::Image>>& bar);
  void AchievementBankFirstLevel();
  void AchievementBankSecondLevel(int wins);
  void AchievementBankThirdLevelOrMore(int wins, int level);
  void Mainmenu() {}
  void NextLevel() {}

 private:
  void ShowCoins();
  void KeepHighestScore();
  bool leftForRoad_ = false;
};

}  // namespace AdditiveScreens_Result
