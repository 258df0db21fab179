#pragma once
// The result screen, loaded on top of the game screen after the win screen. After a win it
// plays the streak animation and offers the next game; after a loss the streak is in danger:
// three hearts show the chances left, and the player spends one to replay, refills them from
// the heart stock or the store, or gives the streak up. After a free game a third face only
// says who won and offers another game or the menu.

#include <vector>

#include "kit/SceneInfo.h"
#include "platform/engine.h"
#include "platform/tween.h"

class PlayerView;
class RefillHeartsPanel;
class GiftsBar;
class IResultOnboarding;

class ResultController : public engine::Component {
 public:
  static inline engine::Ref<ResultController> Current;

  std::vector<engine::Ref<PlayerView>> playerList;  // seat 0 is the human
  engine::Ref<engine::CanvasGroup> winScreen;
  engine::Ref<engine::CanvasGroup> looseScreen;
  engine::Ref<engine::CanvasGroup> freeScreen;
  engine::Ref<engine::Text> freeTitle;
  engine::Ref<engine::GameObject> freeTrophy;
  engine::Ref<engine::Text> freeLine;       // in a points match, the scores
  engine::Ref<engine::Text> freeAgainText;  // "Next game" while a points match goes on
  engine::Ref<RefillHeartsPanel> refillHeartsPanel;
  engine::Ref<engine::CanvasGroup> heartsContainer;
  engine::SpriteRef filledHeart;
  engine::SpriteRef emptyHeart;
  std::vector<engine::Ref<engine::Image>> heartsImages;  // index 0 to 2
  engine::Ref<engine::RectTransform> winStreakRect;      // the streak frame, shaken
  engine::Ref<engine::Button> replayButton;
  engine::Ref<engine::Button> refillButton;  // greyed while a refill would gain nothing
  engine::Ref<engine::Text> currentWinsText;
  engine::Ref<engine::Text> currentLosesText;
  engine::Ref<GiftsBar> loosingGiftsBar;
  engine::Ref<GiftsBar> winningGiftsBar;
  // The result-screen tutorial; none until it exists, and then both faces answer at once.
  engine::Ref<IResultOnboarding> onboarding;

  static constexpr int kHeartsShown = 3;

  // Whether the lost game has a streak to save: at 0/10 nothing is in danger, so a replay
  // is free and the hearts' tip waits for a loss that has something to lose.
  static bool StreakAtStake();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Buttons.
  void UseHeartAndPlay();
  void OpenRefillHeartsPopUp();
  void RefillHearts();
  void NextLevel();
  // After a free game: the next game of its points match, or a new match once it is decided.
  void PlayFreeAgain();
  void LoadMenu();
  void DestroyStreak();
  // Store return handlers; the result value is ignored.
  void BoughtCoins(const ZelboHelpers::SceneResult& result);
  void BoughtHeart(const ZelboHelpers::SceneResult& result);

  // The win animation's events (its coordinator raises them).
  void UpdateStreakText();
  // The tutorial's first win step, or else the win face's buttons.
  void CheckAndTriggerWinOnboarding();

  engine::Routine WinSequence();
  engine::Routine UpdateHearts(bool enableRetry);
  engine::Routine StreakDestructionSequence();
  void FillHearts();

  // Lets a face take touches (or not), as the tutorial hands them back.
  static void SetResponsive(engine::CanvasGroup* face, bool responsive);
  bool streakDestructionRunning() const { return destroying_; }

 private:
  void SetUpWin();
  void SetUpLoss();
  void SetUpFree(bool won);
  void StartHeartsRoutine(bool enableRetry);
  void SetReplayPressable(bool pressable);
  void UpdateRefillOffer();
  static void SetPressable(engine::Button* button, bool pressable);
  void StartEndlessShake();
  void StopEndlessShake();
  void SetCounters(int streak);
  int Streak() const;
  int Chances() const;

  engine::Coroutine heartsRoutine_;
  engine::Tween endlessShake_;
  engine::Vector2 streakRectRest_;
  bool destroying_ = false;
  bool leaving_ = false;
};
