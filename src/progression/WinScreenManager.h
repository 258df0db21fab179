#pragma once
// The win screen, loaded on top of the game screen when a game ends. It books the outcome
// (the winning streak, the all-time counters, analytics), shows the win or the lose picture,
// and then hands over: to the result screen after an ordinary game, to the main menu after
// the tenth win in a row, where the mega gift opens.

#include <vector>

#include "platform/engine.h"
#include "platform/tween.h"

class PlayerView;

class WinScreenManager : public engine::Component {
 public:
  std::vector<engine::Ref<PlayerView>> playerList;  // seat 0 is the human
  engine::Ref<engine::CanvasGroup> Main;            // faded out before the hand-over
  engine::Ref<engine::GameObject> winScreen;
  engine::Ref<engine::GameObject> looseScreen;

  // A completed streak is this many wins in a row.
  static constexpr int kStreakLength = 10;
  // The hand-over, in scaled seconds from its start.
  static constexpr float kFadeAfter = 3.0f;
  static constexpr float kFadeDuration = 1.25f;
  static constexpr float kNextScreenAfter = 4.25f;
  static constexpr float kUnloadAfter = 5.0f;

  void Start() override;

  // Books the game just ended and starts the hand-over.
  void IsWin();
  // Starts the three timed steps of the hand-over. Each call starts them again.
  void LoadNextScenes();
  void NextLevel(float Waittime);
  void waitAndUnload(float Waittime);
  void waitAndStartanimation(float Waittime);

 private:
  void BookWin();
  void BookLoss();
  engine::Routine NextLevelRoutine(float waitTime);
  engine::Routine UnloadRoutine(float waitTime);
  engine::Routine FadeRoutine(float waitTime);
};
