#pragma once
// The scores of a game that scores its plays (All Fives), on the table: the human's and the
// computer's points towards the match's target, and a short "+N" call over the seat whose
// play has just scored. Hidden in the ways to play that do not score plays.

#include <vector>

#include "platform/engine.h"
#include "platform/tween.h"

class GameController;
class PlayerView;

class PointsBoard : public engine::Component {
 public:
  engine::Ref<GameController> gameController;
  engine::Ref<engine::Text> scoresText;          // "You {0} – {1} Rival", the target beside
  engine::Ref<engine::CanvasGroup> callGroup;    // the "+N" call, unseen between plays
  engine::Ref<engine::Text> callText;
  // Where the call rises from, in the rules' seat order (the human's seat first).
  std::vector<engine::Ref<engine::RectTransform>> callPlaces;

  static constexpr float kCallRise = 120, kCallDuration = 1.1f;

  void Start() override;
  void OnDestroy() override;

  void OnPlayScored(PlayerView* seat, int points);
  // The scores as the match records hold them now.
  void ShowScores();

 private:
  engine::Sequence call_;
};
