#pragma once
// Keeps the turn display true at every moment: the your-turn badge shows only while the
// human has a move to make (it leaves the moment a tile is played, a pass is shown or the
// game is won), and the computer's turn reads as clearly, its halo pulsing beside a small
// "thinking" cue of three dots.

#include <vector>

#include "platform/engine.h"

class GameModuleController;
class PlayerView;

class TurnIndicator : public engine::Component {
 public:
  engine::Ref<GameModuleController> driver;
  engine::Ref<engine::CanvasGroup> yourTurnGroup;  // on the your-turn badge
  engine::Ref<PlayerView> computer;
  engine::Ref<engine::RectTransform> computerHalo;  // pulses while the computer thinks
  engine::Ref<engine::CanvasGroup> thinking;        // the dots' group
  std::vector<engine::Ref<engine::Image>> thinkingDots;
  float fadeTime = 0.12f;

  void Start() override;
  void LateUpdate() override;

  // What the display says now.
  bool HumanBadgeShown() const;
  bool ComputerThinking() const;

 private:
  std::size_t tableAtTurnStart_ = 0;
  bool humanTurn_ = false;
};
