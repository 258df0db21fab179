#include "progression/SceneController.h"

#include <algorithm>
#include <string>

#include "kit/NavigationController.h"
#include "kit/Scenes.h"
#include "localization/LanguageSwitch.h"
#include "match/GameSetting.h"
#include "match/RoundController.h"
#include "menus/MenuAnimation.h"
#include "online/PlayFabDataManager.h"
#include "platform/kvstore.h"
#include "platform/localization.h"
#include "progression/ResultFlow.h"
#include "rewards/BonusInput.h"
#include "state/BalanceManager.h"
#include "state/PrefsKeys.h"
#include "state/PrefsManager.h"

using namespace engine;
using ZelboHelpers::NavigationController;
using ZelboHelpers::Scenes;

namespace AdditiveScreens_Result {

namespace {

KeyValueStore& Store() { return KeyValueStore::Current(); }

}  // namespace

// These accessors keep no copy, so a write is seen by the next read anywhere. A missing key reads
// as 0 or false, except the level, which begins at 1. Flags are stored as 1 or 0, and any nonzero
// number reads as true.
int SceneController::NumberOfPlayerWin() { return Store().GetInt(PrefsKeys::Count_Player_Win, 0); }
void SceneController::NumberOfPlayerWin(int v) { Store().SetInt(PrefsKeys::Count_Player_Win, v); }
int SceneController::NumberOfPlayerLoss() { return Store().GetInt(PrefsKeys::Count_Player_lose, 0); }
void SceneController::NumberOfPlayerLoss(int v) { Store().SetInt(PrefsKeys::Count_Player_lose, v); }
bool SceneController::IsNewGame() { return Store().GetInt(PrefsKeys::NewGame, 0) != 0; }
void SceneController::IsNewGame(bool v) { Store().SetInt(PrefsKeys::NewGame, v ? 1 : 0); }
bool SceneController::NewLevel() { return Store().GetInt(PrefsKeys::NewLevel, 0) != 0; }
void SceneController::NewLevel(bool v) { Store().SetInt(PrefsKeys::NewLevel, v ? 1 : 0); }
bool SceneController::CanContinueOnRounds() { return Store().GetInt(PrefsKeys::CanContinueOnRounds, 0) != 0; }
void SceneController::CanContinueOnRounds(bool v) { Store().SetInt(PrefsKeys::CanContinueOnRounds, v ? 1 : 0); }
int SceneController::NumberOfLevel() { return Store().GetInt(PrefsKeys::Level, 1); }
void SceneController::NumberOfLevel(int v) { Store().SetInt(PrefsKeys::Level, v); }
int SceneController::NumberOfRound() { return Store().GetInt(PrefsKeys::Round, 0); }
void SceneController::NumberOfRound(int v) { Store().SetInt(PrefsKeys::Round, v); }
bool SceneController::HaveCoinsInResultBank() { return Store().GetInt(PrefsKeys::ResultBank, 0) > 0; }

// The first panel keeps the shared reference; a later one does not replace it.
void SceneController::Awake() {
  if (!instance) instance = this;
}

// Only the panel that holds the shared reference clears it, so destroying a second one leaves the
// first reachable.
void SceneController::OnDestroy() {
  if (instance == this) instance.reset();
}

void SceneController::Start() {
  // The animation component has to exist before the loop below, which calls it without a check.
  if (!menuAnimation) {
    menuAnimation = GetComponent<MenuAnimation>();
    if (!menuAnimation) menuAnimation = &gameObject().AddComponent<MenuAnimation>();
  }
  for (const Ref<GameObject>& o : {Next_But, MainMenu_Button, Achievement_img, Chance_img}) {
    if (o) menuAnimation->PopUpShowAnimation(o->transform(), 5.5f, 0);
  }
  if (RectTransform* border = WinStreackBorder.get()) {
    // Placed off to the side first, so that the half-second tween has a distance to travel back to
    // 0.
    border->anchoredPosition.x = 1500;
    DOAnchorPosX(*border, 0, 0.5f);
  }
  switch (NumberOfLevel()) {
    case 3: AchievementBankThirdLevelOrMore(NumberOfPlayerWin(), 3); break;
    case 2: AchievementBankSecondLevel(NumberOfPlayerWin()); break;
    case 1: AchievementBankFirstLevel(); break;
    default: break;
  }
  if (Text* t = NumberOfLevelText.get()) t->text = std::to_string(NumberOfLevel());
  // Returning here keeps a new game from being booked: no win or loss is counted and no seats are
  // read.
  if (IsNewGame()) {
    if (Text* t = StartGameText.get()) BindText(*t, {"Results", "Play"});
    return;
  }
  if (Text* t = EntryCoinsText.get()) t->gameObject().SetActive(false);
  // The order matters from here on: booking needs the seats, the bars show the counters after
  // booking, and the final check must see the loss just counted.
  playerList = ResultFlow::GameSeats("Classic result panel");
  WhoTheWonTheRound();
  fillWinBar(winBar);
  fillLossBar(lossBar);
  LossTheGame();
}

void SceneController::Update() {
  // Once per panel: loading the road each frame would queue a load every frame.
  if (leftForRoad_) return;
  // Both conditions must hold: an empty bank and at least a third launch. A bank with coins keeps
  // the panel open.
  if (Store().GetInt(PrefsKeys::ResultBank, 0) == 0 && PrefsManager::LaunchCount() > 2) {
    leftForRoad_ = true;
    SceneManager::LoadScene(Scenes::AdditiveMenus_05Game_roads, LoadSceneMode::Single);
  }
}

void SceneController::ShowCoins() {
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  if (Text* t = CoinsCountContenerText.get()) t->text = std::to_string(m ? m->playFabData.PlayerCoins : 0);
}

void SceneController::AchievementBankFirstLevel() { ShowCoins(); }
void SceneController::AchievementBankSecondLevel(int) { ShowCoins(); }
void SceneController::AchievementBankThirdLevelOrMore(int, int) { ShowCoins(); }

// Wins count upwards while the loss counter counts down, holding the losses still allowed. From 3,
// one lost round leaves 2.
void SceneController::WhoTheWonTheRound() {
  if (ResultFlow::FirstSeatWon(playerList)) NumberOfPlayerWin(NumberOfPlayerWin() + 1);
  else NumberOfPlayerLoss(NumberOfPlayerLoss() - 1);
}

void SceneController::fillWinBar(const std::vector<Ref<Image>>& bar) {
  // The cap keeps the loop inside the bar: 12 wins on a bar of 10 images fill 10. Images past the
  // count are left as they were, not emptied.
  const int wins = std::min<int>(NumberOfPlayerWin(), static_cast<int>(bar.size()));
  for (int i = 0; i < wins; ++i) {
    if (bar[i]) bar[i]->fillAmount = 1;
  }
}

void SceneController::fillLossBar(const std::vector<Ref<Image>>& bar) {
  if (NumberOfPlayerLoss() < 4) return;
  for (int i = std::min<int>(3, static_cast<int>(bar.size()) - 1); i >= 0; --i) {
    if (bar[i]) bar[i]->fillAmount = 1;
  }
}

// The found flag keeps a missing human seat from being recorded as a score of 0. Otherwise the
// larger value stays: a stored 120 against a new 90 remains 120. The explicit 64-bit type lets the
// stored score and the int be compared.
void SceneController::KeepHighestScore() {
  bool found = false;
  const int score = ResultFlow::HumanMatchScore(playerList, &found);
  if (found) PrefsManager::HighestScore(std::max<std::int64_t>(PrefsManager::HighestScore(), score));
}

void SceneController::LossTheGame() {
  // Goes on only when no losses are left, so with 2 still allowed the button text and the
  // extra-chance button are untouched.
  if (NumberOfPlayerLoss() > 0) return;
  CanContinueOnRounds(false);
  if (Text* t = StartGameText.get()) BindText(*t, {"Results", "Replay"});
  KeepHighestScore();
  if (GameObject* b = extraChanceRewrdButton.get()) b->SetActive(true);
}

void SceneController::FinshTheLevel() {
  CanContinueOnRounds(false);
  KeepHighestScore();
  NumberOfLevel(NumberOfLevel() + 1);
}

// The order of the tests is the priority: a new game wins over continuing, and continuing wins
// over the new-level flag, which makes the press do nothing. A paid replay is what remains when no
// flag is set.
void SceneController::WhenPressOnStartTheGameButton() {
  if (IsNewGame()) Playbutton();
  else if (CanContinueOnRounds()) NextRound();
  else if (NewLevel()) return;
  else Replay();
}

void SceneController::Playbutton() {
  SceneManager::LoadScene(Scenes::GameModule_TwoPlayerPortrait, LoadSceneMode::Single);
  // A fresh run starts with no wins and three losses allowed, so the third lost round brings the
  // counter to 0 and ends the run.
  NumberOfPlayerWin(0);
  NumberOfPlayerLoss(3);
}

void SceneController::NextRound() {
  SceneManager::LoadScene(Scenes::GameModule_TwoPlayerPortrait, LoadSceneMode::Single);
}

void SceneController::Replay() {
  // The price is checked before anything changes, so a player who cannot pay keeps the match, the
  // counters and the coins as they are. With 25 coins, a replay leaves 15.
  if (!BalanceManager::Instance()->IsEnoughCoinsToPlay(kReplayCost)) return;
  RoundController::Instance()->RestartGame();
  NumberOfPlayerWin(0);
  NumberOfPlayerLoss(0);
  PrefsManager::CoinsCount(PrefsManager::CoinsCount() - kReplayCost);
  // An empty bank goes straight to the game screen. Otherwise the bank is paid out through the
  // reward screen instead, and no game scene is loaded here.
  if (!HaveCoinsInResultBank()) {
    SceneManager::LoadScene(Scenes::GameModule_TwoPlayerPortrait, LoadSceneMode::Single);
    return;
  }
  Store().SetInt(PrefsKeys::LastScene, 1);
  RewardingCoins(Store().GetInt(PrefsKeys::ResultBank, 0));
}

void SceneController::RewardingCoins(int coinsValue) {
  BonusInput input{coinsValue, Localization::RenderIn(LanguageSwitch::CurrentLanguageLocale(), "Menus", "YourReward")};
  // A controller set on the panel takes precedence over the current one.
  NavigationController* nav = navigationController ? navigationController.get() : NavigationController::Current();
  if (nav) nav->NavigateForward(Scenes::AdditiveMenus_00Shared_Bonus_Portrait, true, input);
  Store().SetInt(PrefsKeys::ResultBank, 0);
}

}  // namespace AdditiveScreens_Result
