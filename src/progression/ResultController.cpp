#include "progression/ResultController.h"

#include <algorithm>

#include "kit/NavigationController.h"
#include "kit/Scenes.h"
#include "match/GameSetting.h"
#include "match/RoundController.h"
#include "online/PlayFabDataManager.h"
#include "platform/kvstore.h"
#include "progression/GiftsBar.h"
#include "progression/IResultOnboarding.h"
#include "progression/RefillHeartsPanel.h"
#include "progression/ResultFlow.h"
#include "progression/WinningStreakAnimationCoordinator.h"
#include "state/PrefsKeys.h"
#include "state/PrefsManager.h"

using namespace engine;
using ZelboHelpers::NavigationController;
using ZelboHelpers::Scenes;
using ZelboHelpers::SceneResult;

namespace {

constexpr float kFaceFade = 0.5f;
constexpr float kHeartStep = 0.5f;
constexpr float kCountdownStep = 0.25f;

// Null while there is no manager, so each caller checks. The routines ask again after a wait
// rather than keep the pointer, since the manager may have gone meanwhile.
PlayFabData* Record() {
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  return m ? &m->playFabData : nullptr;
}

void Upload() {
  if (PlayFabDataManager* m = ResultFlow::Records("Result screen")) m->UploadPlayFabData();
}

// Loads a screen in place of all open ones; false (and nothing changes) when the game has no
// such screen yet, so the result screen stays usable.
bool LoadAlone(const char* path) {
  if (!ResultFlow::ScreenBuilt(path)) {
    Debug::LogWarning(std::string("Result screen: the scene \"") + path + "\" is not in the game yet");
    return false;
  }
  SceneManager::LoadScene(path, LoadSceneMode::Single);
  return true;
}

}  // namespace

void ResultController::Awake() {
  // The first screen to wake keeps Current; OnDestroy() clears it only for its holder, so another
  // instance going away does not unset it.
  if (!Current) Current = this;
}

void ResultController::OnDestroy() {
  if (Current == this) Current.reset();
  endlessShake_.Kill();
}

int ResultController::Streak() const {
  const PlayFabData* r = Record();
  return r ? r->CurrentWinsNumber : 0;
}

bool ResultController::StreakAtStake() {
  const PlayFabData* r = Record();
  return r && r->CurrentWinsNumber > 0;
}

int ResultController::Chances() const {
  const PlayFabData* r = Record();
  return r ? r->PlayerChances : 0;
}

void ResultController::SetResponsive(CanvasGroup* face, bool responsive) {
  if (!face) return;
  face->interactable = responsive;
  face->blocksRaycasts = responsive;
}

void ResultController::SetCounters(int streak) {
  if (Text* t = currentLosesText.get()) t->text = ResultFlow::StreakText(streak);
  if (Text* t = currentWinsText.get()) t->text = ResultFlow::StreakText(streak);
}

void ResultController::Start() {
  playerList = ResultFlow::GameSeats("Result screen");
  const int streak = Streak();
  if (Text* t = currentWinsText.get()) t->text = ResultFlow::StreakText(streak - 1);
  if (Text* t = currentLosesText.get()) t->text = ResultFlow::StreakText(streak);
  if (RectTransform* r = winStreakRect.get()) streakRectRest_ = r->anchoredPosition;
  // Both faces wait unseen and untouchable until one of them is chosen.
  for (CanvasGroup* face : {winScreen.get(), looseScreen.get(), freeScreen.get()}) {
    if (!face) continue;
    face->alpha = 0;
    SetResponsive(face, false);
  }
  if (GameSetting::Instance()->freePlay) SetUpFree(ResultFlow::HumanWon(playerList));
  else if (ResultFlow::HumanWon(playerList)) SetUpWin();
  else SetUpLoss();
}

// The order matters: the face is activated and woken before the coordinator is looked up, and the
// events are subscribed before the animation starts, so that none is missed.
void ResultController::SetUpWin() {
  if (CanvasGroup* face = looseScreen.get()) face->gameObject().SetActive(false);
  if (CanvasGroup* face = winScreen.get()) {
    face->gameObject().SetActive(true);
    face->gameObject().EnsureAwake();  // its animation's coordinator wakes with it
    DOFade(*face, 1, kFaceFade);
  }
  // The face takes touches once the animation's last event has run.
  if (WinningStreakAnimationCoordinator* c = WinningStreakAnimationCoordinator::Current.get()) {
    // Dropping earlier subscriptions first keeps a repeated set-up from handling each event twice.
    c->OnAdvanceInStreak.Unsubscribe(*this);
    c->OnReadyForOnboarding.Unsubscribe(*this);
    c->OnAdvanceInStreak.Subscribe(*this, &ResultController::UpdateStreakText);
    c->OnReadyForOnboarding.Subscribe(*this, &ResultController::CheckAndTriggerWinOnboarding);
    c->StartWinningAnimation();
  } else {
    Debug::LogWarning("Result screen: no win animation; the win face answers at once");
    SetResponsive(winScreen.get(), true);
  }
}

void ResultController::SetUpFree(bool won) {
  for (CanvasGroup* face : {winScreen.get(), looseScreen.get()})
    if (face) face->gameObject().SetActive(false);
  const RoundController* round = RoundController::Instance();
  const bool pointsMatch = round->finishedPointsNumber > 0;
  const std::shared_ptr<Player> champion = round->PointsMatchWinner();
  const char* title = won ? "WonTitle" : "LostTitle";
  if (pointsMatch) {
    if (champion) won = champion->isMainPlayer;
    title = champion ? (won ? "MatchWonTitle" : "MatchLostTitle") : (won ? "GameWonTitle" : "GameLostTitle");
    int human = 0, rival = 0;
    for (const auto& p : round->roundOpponents)
      if (p) (p->isMainPlayer ? human : rival) = p->score;
    if (Text* t = freeLine.get())
      BindText(*t, LocalizedString("Game", "Scores").Arg("0", human).Arg("1", rival).Arg("2", round->finishedPointsNumber));
  }
  if (Text* t = freeAgainText.get())
    BindText(*t, pointsMatch && !champion ? LocalizedString("Results", "NextGame") : LocalizedString("Outcome", "PlayAgain"));
  if (Text* t = freeTitle.get()) BindText(*t, {"FreePlay", title});
  if (GameObject* trophy = freeTrophy.get()) trophy->SetActive(won);
  CanvasGroup* face = freeScreen.get();
  if (!face) {
    Debug::LogWarning("Result screen: no face for a free game");
    return;
  }
  face->gameObject().SetActive(true);
  DOFade(*face, 1, kFaceFade);
  SetResponsive(face, true);
}

void ResultController::SetUpLoss() {
  if (CanvasGroup* face = winScreen.get()) face->gameObject().SetActive(false);
  // Shown first (still transparent), so its bar and counter can start their routines.
  if (CanvasGroup* face = looseScreen.get()) {
    face->gameObject().SetActive(true);
    face->gameObject().EnsureAwake();
  }
  if (GiftsBar* bar = loosingGiftsBar.get()) bar->Init();
  KeyValueStore& store = KeyValueStore::Current();
  store.SetInt(PrefsKeys::Count_Player_lose, store.GetInt(PrefsKeys::Count_Player_lose) + 1);
  if (Text* t = currentLosesText.get()) t->text = ResultFlow::StreakText(Streak());
  FillHearts();
  if (CanvasGroup* face = looseScreen.get()) DOFade(*face, 1, kFaceFade);
  IResultOnboarding* tutorial = onboarding.get();
  if (!tutorial || tutorial->AlreadyShown("FirstLoose") || !StreakAtStake()) SetResponsive(looseScreen.get(), true);
  else tutorial->BeginLoosingOnboarding();
}

void ResultController::FillHearts() {
  if (CanvasGroup* g = heartsContainer.get()) {
    DOFade(*g, 1, kFaceFade).OnComplete(Bind(this, [](ResultController& self) {
      if (self.Chances() == 1 && StreakAtStake()) self.StartEndlessShake();
    }));
  }
  StartHeartsRoutine(false);
  if (Button* b = replayButton.get()) b->gameObject().SetActive(true);
  SetReplayPressable(Chances() > 0 || !StreakAtStake());
}

// The last chance: the streak frame trembles until the player acts.
void ResultController::StartEndlessShake() {
  RectTransform* r = winStreakRect.get();
  // A shake already running is kept, so calls do not pile endless tweens on the same frame.
  if (!r || endlessShake_.IsActive()) return;
  endlessShake_ = DOShakePosition(*r, 1, 10, 10, 90, true).SetLoops(-1, LoopType::Incremental);
}

void ResultController::StopEndlessShake() {
  if (!endlessShake_.IsActive()) return;
  endlessShake_.Kill();
  // A shake cut short leaves the frame wherever it was at that moment, so it is put back at rest.
  if (RectTransform* r = winStreakRect.get()) r->anchoredPosition = streakRectRest_;
}

// An unpressable button looks it: greyed, so a spent last heart reads at a glance.
void ResultController::SetPressable(Button* b, bool pressable) {
  if (!b) return;
  b->interactable = pressable;
  const Color tint = pressable ? Color::white() : Color(0.55f, 0.55f, 0.6f, 1);
  for (Image* img : b->GetComponentsInChildren<Image>(true)) img->color = tint;
}

void ResultController::SetReplayPressable(bool pressable) {
  SetPressable(replayButton.get(), pressable);
  UpdateRefillOffer();
}

void ResultController::UpdateRefillOffer() {
  const PlayFabData* r = Record();
  SetPressable(refillButton.get(), r && RefillHeartsPanel::RefillGains(r->PlayerChances));
}

void ResultController::StartHeartsRoutine(bool enableRetry) {
  // One hearts animation at a time: a replay pressed while the hearts are still filling
  // takes over, so the earlier run cannot open the refill panel on the way out.
  StopCoroutine(heartsRoutine_);
  heartsRoutine_ = StartCoroutine(UpdateHearts(enableRetry));
}

Routine ResultController::UpdateHearts(bool enableRetry) {
  for (int i = kHeartsShown - 1; i >= 0; --i) {
    co_await WaitForSecondsRealtime(kHeartStep);
    if (i >= static_cast<int>(heartsImages.size())) continue;
    if (Image* heart = heartsImages[i].get()) {
      const bool full = i < Chances();
      SpriteRef wanted = full ? filledHeart : emptyHeart;
      if (heart->sprite != wanted) {
        heart->sprite = wanted;
        DOPunchScale(heart->transform(), Vector3(0.25f, 0.25f, 0), 0.35f, 6, 0.8f);
      }
    }
  }
  if (enableRetry) {
    co_await WaitForSecondsRealtime(kHeartStep);
    if (LoadAlone(Scenes::GameModule_TwoPlayerPortrait)) {
      PrefsManager::LaunchCount(PrefsManager::LaunchCount() + 1);
    } else {
      leaving_ = false;
      SetResponsive(looseScreen.get(), true);
    }
  } else if (Chances() <= 0 && StreakAtStake()) {
    if (RefillHeartsPanel* panel = refillHeartsPanel.get()) panel->ShowPanel();
  }
}

void ResultController::UseHeartAndPlay() {
  PlayFabData* r = Record();
  if (!r || leaving_ || destroying_) return;
  if (StreakAtStake()) {
    if (r->PlayerChances <= 0) return;
    r->PlayerChances -= 1;
    Upload();
  }
  leaving_ = true;
  // A leaving screen takes no touches: a store opened now would be left behind.
  SetResponsive(looseScreen.get(), false);
  StartHeartsRoutine(true);
  SetReplayPressable(false);
}

void ResultController::OpenRefillHeartsPopUp() {
  if (!RefillHeartsPanel::RefillGains(Chances())) return;
  if (RefillHeartsPanel* panel = refillHeartsPanel.get()) panel->ShowPanel();
}

void ResultController::RefillHearts() {
  PlayFabData* r = Record();
  if (!r || leaving_ || destroying_) return;
  if (!RefillHeartsPanel::RefillGains(r->PlayerChances)) {
    // Full chances: a refill would spend the stock for nothing.
    if (RefillHeartsPanel* panel = refillHeartsPanel.get()) panel->HidePanel();
    return;
  }
  if (r->PlayerHearts > 0) {
    // The chances are topped up to three from the stock, never replaced; the record is saved
    // with the next change.
    const int taken = std::min(kHeartsShown - r->PlayerChances, r->PlayerHearts);
    r->PlayerHearts -= taken;
    r->PlayerChances += taken;
    if (r->PlayerChances != 1) StopEndlessShake();
    StartHeartsRoutine(false);
    SetReplayPressable(true);
    if (RefillHeartsPanel* panel = refillHeartsPanel.get()) panel->HidePanel();
    return;
  }
  NavigationController* nav = NavigationController::Current();
  if (!nav) return;
  if (r->PlayerCoins == 0) {
    ResultFlow::LogEvent("ButtonClick", "Store", "OpenStore");
    nav->NavigateForward(Scenes::AdditiveMenus_00Shared_Store_Store, true, std::any{},
                         Bind(this, &ResultController::BoughtCoins));
  } else {
    ResultFlow::LogEvent("ButtonClick", "Store", "OpenHeartsStore");
    nav->NavigateForward(Scenes::AdditiveMenus_00Shared_Hearts_Store, true, std::any{},
                         Bind(this, &ResultController::BoughtHeart));
  }
}

void ResultController::BoughtCoins(const SceneResult&) {
  const PlayFabData* r = Record();
  if (r && r->PlayerCoins != 0) RefillHearts();
}

void ResultController::BoughtHeart(const SceneResult&) {
  const PlayFabData* r = Record();
  if (r && r->PlayerHearts != 0) RefillHearts();
}

void ResultController::NextLevel() {
  if (leaving_ || destroying_) return;
  if (!LoadAlone(Scenes::GameModule_TwoPlayerPortrait)) return;
  leaving_ = true;
  SetResponsive(winScreen.get(), false);
  SetResponsive(freeScreen.get(), false);
  PrefsManager::LaunchCount(PrefsManager::LaunchCount() + 1);
}

void ResultController::PlayFreeAgain() {
  if (leaving_ || destroying_) return;
  const RoundController* round = RoundController::Instance();
  if (round->finishedPointsNumber <= 0 || round->PointsMatchWinner()) {
    GameSetting* settings = GameSetting::Instance();
    settings->SetUpFreeGame(settings->playMode, settings->seatStrength[1]);
  }
  NextLevel();
}

void ResultController::LoadMenu() {
  if (leaving_ || destroying_) return;
  if (!LoadAlone(Scenes::MainModule_MainMenu)) return;
  leaving_ = true;
  SetResponsive(winScreen.get(), false);
  SetResponsive(looseScreen.get(), false);
  SetResponsive(freeScreen.get(), false);
}

void ResultController::DestroyStreak() {
  if (leaving_ || destroying_) return;
  destroying_ = true;
  StartCoroutine(StreakDestructionSequence());
}

void ResultController::UpdateStreakText() { StartCoroutine(WinSequence()); }

void ResultController::CheckAndTriggerWinOnboarding() {
  IResultOnboarding* tutorial = onboarding.get();
  if (tutorial && !tutorial->AlreadyShown(tutorial->FirstStepName())) tutorial->BeginWinningOnboarding();
  else SetResponsive(winScreen.get(), true);
}

// Runs on the animation's streak event: after half a second it replaces the lowered number set in
// Start() with the real one.
Routine ResultController::WinSequence() {
  co_await WaitForSecondsRealtime(0.5f);
  if (Text* t = currentWinsText.get()) {
    t->text = ResultFlow::StreakText(Streak());
    DOPunchScale(t->transform(), Vector3(0.3f, 0.3f, 0), 0.4f, 6, 0.8f);
  }
  ResultFlow::PlayEffect(ResultFlow::Effect::StreakAdvance);
}

// Takes the streak down to zero before the player's eyes, then saves and goes to the menu. The
// face stops taking touches first, and the steps after each wait read the record afresh.
Routine ResultController::StreakDestructionSequence() {
  SetResponsive(looseScreen.get(), false);
  StopEndlessShake();
  if (GiftsBar* bar = loosingGiftsBar.get()) {
    if (CanvasGroup* g = bar->GetComponent<CanvasGroup>()) DOFade(*g, 1, 0.3f);
  }
  if (RefillHeartsPanel* panel = refillHeartsPanel.get()) panel->HidePanel();
  for (GiftsBar* bar : {loosingGiftsBar.get(), winningGiftsBar.get()}) {
    if (!bar) continue;
    bar->ResetGiftBar();
    // The hidden face's bar has nothing to show.
    if (bar->isActiveAndEnabled()) bar->UpdateBar(false);
  }

  // The number of steps is fixed at the start, so the loop ends even if the record disappears
  // midway. A streak of 3 shows 2, 1, 0 in three quarters of a second.
  for (int n = Streak(); n > 0; --n) {
    if (PlayFabData* r = Record()) r->CurrentWinsNumber -= 1;
    if (RectTransform* rect = winStreakRect.get()) {
      // Each shake lasts a second but the next begins after a quarter, so the frame is put back
      // first; otherwise every shake would start from the last one's offset.
      rect->anchoredPosition = streakRectRest_;
      DOShakePosition(*rect, 1, 25, 10, 90, true);
    }
    SetCounters(Streak());
    co_await WaitForSecondsRealtime(kCountdownStep);
  }
  // Leaves the zero on screen for a moment and gives the last shake time to end before the menu
  // loads.
  co_await WaitForSecondsRealtime(1.0f);

  if (PlayFabData* r = Record()) {
    // A mega gift still due is the player's: only opening it clears the flag.
    r->CurrentWinsNumber = 0;
    // The stock itself is not spent, and the chances may exceed the three hearts shown.
    r->PlayerChances = r->PlayerHearts;
  }
  // The countdown changes only the local record; this one upload sends the final streak and
  // chances together.
  Upload();
  PrefsManager::DefeatsNumber(0);
  if (LoadAlone(Scenes::MainModule_MainMenu)) leaving_ = true;
}
