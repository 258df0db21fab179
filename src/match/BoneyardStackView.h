#pragma once
// The boneyard's count beside the table at every moment of a game, whether or not its
// tray is open: a small stack of tiles with the number of tiles left to draw. It stays
// away until the deal has put tiles in the boneyard.

#include "platform/engine.h"

class BoardRocksController;
class GameModuleController;

class BoneyardStackView : public engine::Component {
 public:
  engine::Ref<BoardRocksController> board;
  engine::Ref<GameModuleController> driver;
  engine::Ref<engine::CanvasGroup> group;
  engine::Ref<engine::Text> count;

  void Start() override;
  void LateUpdate() override;

 private:
  int shown_ = -1;
};
