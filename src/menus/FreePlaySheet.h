#pragma once
// The free-play sheet over the main menu: the way to play and the computer's strength,
// chosen by tapping, and a start button that opens a free game with them. A free game is
// played for itself: no heart, no streak step, no chances.

#include <array>

#include "match/ComputerStrength.h"
#include "match/PlayModes.h"
#include "platform/engine.h"

namespace ZelboHelpers {
class NavigationController;
}

class FreePlaySheet : public engine::Component {
 public:
  static inline engine::Ref<FreePlaySheet> Current;

  // One button per choice, in the enums' order.
  std::array<engine::Ref<engine::Button>, 3> modeButtons;
  std::array<engine::Ref<engine::Button>, 3> strengthButtons;
  engine::SpriteRef chosenPicture;
  engine::SpriteRef otherPicture;
  engine::Ref<ZelboHelpers::NavigationController> navigation;

  DominoRules::PlayMode mode = DominoRules::PlayMode::Draw;
  DominoRules::Strength strength = DominoRules::Strength::Normal;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ChooseMode(int index);
  void ChooseStrength(int index);
  void StartGame();
  void Close();

 private:
  void ShowChoices();
  bool leaving_ = false;
};
