#include "onboarding/GameplayOnboardingLogic.h"

#include "match/GameController.h"
#include "match/GameModuleController.h"
#include "match/GameSetting.h"
#include "match/GameStateMachine.h"
#include "match/PlayableHints.h"
#include "match/PlayerView.h"
#include "match/RockView.h"
#include "match/TableController.h"
#include "onboarding/CutOutDimmer.h"
#include "onboarding/OnboardingManager.h"
#include "onboarding/PointerHand.h"
#include "onboarding/SwipeHintImage.h"
#include "online/PlayFabDataManager.h"
#include "platform/tween.h"

using namespace engine;

namespace {
OnboardingManager* Steps() { return OnboardingManager::Current.get(); }
constexpr const char* kBothEnds = "BothEnds";
}  // namespace

// Looked up again on each call while it is still null, so callers must cope with null.
GameModuleController* GameplayOnboardingLogic::Driver() {
  if (!gameModuleController) gameModuleController = GameModuleController::Instance.get();
  return gameModuleController.get();
}

void GameplayOnboardingLogic::Start() {
  if (GameModuleController* driver = Driver())
    driver->OnRocksFinishedDistributing.Subscribe(*this, &GameplayOnboardingLogic::RocksFinishedDistributing);
}

void GameplayOnboardingLogic::OnDestroy() {
  // A second instance never took Current, so it must not clear the first one's.
  if (Current.get() == this) Current.reset();
}

bool GameplayOnboardingLogic::AlreadyShown(const std::string& stepName) const {
  OnboardingManager* manager = Steps();
  // With no manager each step counts as shown, so the deal leads straight to StartGame.
  return !manager || manager->IsShown(stepName);
}

RockView* GameplayOnboardingLogic::HumansDoubleSix() {
  GameModuleController* driver = Driver();
  if (!driver || !driver->gameController) return nullptr;
  const GameController& rules = *driver->gameController;
  const int seat = rules.playerIndex;
  // The seat comes from the rules while the hands are the driver's, so it is checked against their
  // number before it is used as an index.
  if (seat < 0 || seat >= static_cast<int>(driver->players.size())) return nullptr;
  PlayerView* hand = driver->players[seat].get();
  if (!hand) return nullptr;
  // With numbers up to 6, only [6|6] adds up to 12; [6|5] gives 11.
  for (const auto& r : hand->playerRocks)
    if (r && r->Tile().top + r->Tile().bottom == 12) return r.get();
  return nullptr;
}

void GameplayOnboardingLogic::StartGame() {
  if (GameModuleController* driver = Driver()) driver->ReadyToStartGame();
}

void GameplayOnboardingLogic::RocksFinishedDistributing() {
  if (!AlreadyShown("Welcome")) {
    BeginOnboarding();
    return;
  }
  if (!AlreadyShown("HighestDouble") && HumansDoubleSix()) {
    ShowHighestBonesOnboarding();
    return;
  }
  // The streak's tip waits for a game of the streak: a free game does not count in it.
  if (AlreadyShown("Streak") || !AlreadyShown("HighestDouble") || GameSetting::Instance()->freePlay) {
    StartGame();
    return;
  }
  ShowStreakOnboarding();
}

void GameplayOnboardingLogic::BeginOnboarding() {
  // A welcome that cannot come up must not hold the first turn.
  OnboardingManager* m = Steps();
  if (!m || !m->ShowOnboardingStep("Welcome", false)) StartGame();
  // The first-game flag is cleared whether or not the pop-up came up, and the upload happens only
  // when it changes.
  if (PlayFabDataManager* records = PlayFabDataManager::Current.get(); records && records->playFabData.FirstGame) {
    records->playFabData.FirstGame = false;
    records->UploadPlayFabData();
  }
}

void GameplayOnboardingLogic::ShowHighestBonesOnboarding() {
  OnboardingManager* m = Steps();
  RockView* six = HumansDoubleSix();
  // The target is set before the step is asked for, so the hole is over the tile by the time the
  // dimmer starts to fade in.
  if (m && six)
    if (Image* cut = m->dimmerWithCutOut.get())
      if (auto* hole = cut->GetComponent<CutOutDimmer>()) hole->target = &six->transform();
  if (m) {
    // Timed, so the step hides itself and needs no button; the match starts below while it is
    // still up.
    m->ShowOnboardingStep("HighestDouble", true);
    if (OnboardingStepBehaviour* view = m->ViewFor("HighestDouble"); view && six)
      view->PointAt(six->transform().position().x);
  }
  StartGame();
  GameModuleController* driver = Driver();
  if (driver && driver->mainPlayer) driver->mainPlayer->RocksColliderEnable(true);
  PointerHand* pointer = PointerHand::Current.get();
  if (!pointer || !pointer->handImage) return;
  OnboardingStepsManager::FadeDimmer(*pointer->handImage, 1, 0.5f);
  if (six) {
    const Vector3 at = six->transform().position();
    pointer->transform().SetPosition({at.x + handXOffest, at.y + handYOffset, 0});
  }
}

void GameplayOnboardingLogic::ShowStreakOnboarding() {
  if (OnboardingManager* m = Steps()) m->ShowOnboardingStep("Streak", false);
  StartGame();
}

// NoRock stays for 4 s of game time, then PickRock replaces it. No hide is needed between them,
// since showing a step first hides the other views.
void GameplayOnboardingLogic::ShowNoMatchingRocks() {
  if (OnboardingManager* m = Steps()) m->ShowOnboardingStep("NoRock", false);
  Invoke("ContinueNoRocksOnboarding", Bind(this, &GameplayOnboardingLogic::ContinueNoRocksOnboarding), kPickRockDelay);
}

void GameplayOnboardingLogic::ContinueNoRocksOnboarding() {
  if (OnboardingManager* m = Steps()) m->ShowOnboardingStep("PickRock", true);
  // The hint hand flashes over the boneyard while the step asks for a draw.
  SwipeHintImage* hint = SwipeHintImage::instance.get();
  if (hint && boneyardPoint) hint->ChangeHandPos(boneyardPoint->position(), 6);
}

// Follows the configured order from the current step and does not look at the marks, so a step
// shown earlier can come up again here.
void GameplayOnboardingLogic::AdvanceOnboarding() {
  OnboardingManager* m = Steps();
  if (!m) return;
  const std::string next = m->NextStepName();
  if (!next.empty()) m->ShowOnboardingStep(next, false);
}

// ShowHighestBonesOnboarding calls StartGame itself, hence the early return: going on would start
// the game a second time and hide the step just asked for.
void GameplayOnboardingLogic::HideThirdOnboardingStep() {
  if (!AlreadyShown("HighestDouble") && HumansDoubleSix()) {
    ShowHighestBonesOnboarding();
    return;
  }
  HideCurrentOnboardingStep();
  StartGame();
}

// bothEndsHint_ stays set here; LateUpdate clears it when a tile is picked or the turn ends.
void GameplayOnboardingLogic::HideCurrentOnboardingStep() {
  if (OnboardingManager* m = Steps()) m->HideOnboardingStep();
  // A swipe hint shown with a step ends with it.
  if (SwipeHintImage* hint = SwipeHintImage::instance.get(); hint && bothEndsHint_) hint->EndMovment();
}

void GameplayOnboardingLogic::LateUpdate() {
  GameModuleController* driver = Driver();
  if (!driver) return;
  if (driver->GameHasWinner()) {
    EndWithTheGame();
    return;
  }
  if (bothEndsHint_) {
    // The hint ends once the player takes a tile or the turn is over.
    const GameStateMachine* m = driver->stateMachine.get();
    const bool picked = m && m->touchInput && m->touchInput->picked();
    const bool humansTurn = m && m->currentPlayer.get() == driver->mainPlayer.get() && !m->HumanMoveUnderWay();
    if (picked || !humansTurn || driver->GameHasWinner()) {
      bothEndsHint_ = false;
      if (SwipeHintImage* hint = SwipeHintImage::instance.get()) hint->EndMovment();
    }
    return;
  }
  if (driver->HumanMayMove() && !AlreadyShown(kBothEnds)) OfferBothEnds();
}

// A game that ends before its tutorial's tile is played (paused and quit, say) takes the
// pointing hand and any step still up with it; nothing of it stays over the results.
void GameplayOnboardingLogic::EndWithTheGame() {
  if (gameEnded_) return;
  gameEnded_ = true;
  PointerHand::FadeOut();
  bothEndsHint_ = false;
  if (SwipeHintImage* hint = SwipeHintImage::instance.get()) hint->EndMovment();
  CancelInvoke("ContinueNoRocksOnboarding");
  if (OnboardingManager* m = Steps()) m->EndWithTheGame();
}

void GameplayOnboardingLogic::OfferBothEnds() {
  // LateUpdate has already checked that there is a driver; this method relies on that.
  GameModuleController* driver = Driver();
  TableController* table = driver->tableController.get();
  PlayerView* human = driver->mainPlayer.get();
  if (!table || !human || table->rocksOnTable.empty()) return;
  const int top = table->TopNumber(), bottom = table->BottomNumber();
  // Ends of one number leave no choice worth explaining.
  if (top == bottom) return;
  RockView* both = nullptr;
  // With ends 5 and 2 only a [5|2] passes; the first active one in the hand is taken.
  for (const auto& r : human->playerRocks)
    if (r && r->gameObject().activeInHierarchy() && r->HasNumber(top) && r->HasNumber(bottom)) {
      both = r.get();
      break;
    }
  // The hint needs the end markers' places, so without them the step is neither shown nor marked.
  if (!both || !hints) return;
  if (OnboardingManager* m = Steps()) m->ShowOnboardingStep(kBothEnds, false);
  // The hand drags the tile up to the top end; the pop-up says either end will do.
  SwipeHintImage* hint = SwipeHintImage::instance.get();
  if (!hint) return;
  // Set only once there is a hint image to move; from the next LateUpdate on, the flag switches
  // that method from offering the hint to watching for its end.
  bothEndsHint_ = true;
  const Vector2 end = hints->EndMarkerPosition(true);
  hint->SwipeFromTo(both->transform().position(), {end.x, end.y, 0});
}
