#pragma once
// The end of a game explains itself before the win screen: every hand is turned face up
// with its pip total beside it, and a banner says how the game ended: the last tile played,
// or a blocked table won on fewer pips.

#include <vector>

#include "platform/engine.h"
#include "platform/tween.h"

class GameModuleController;
class PlayerView;

class GameEndReveal : public engine::Component {
 public:
  engine::Ref<GameModuleController> driver;
  // Per seat, in seat order: the group and label of its pip total.
  std::vector<engine::Ref<engine::CanvasGroup>> pipsGroups;
  std::vector<engine::Ref<engine::Text>> pipsLabels;
  engine::Ref<engine::CanvasGroup> banner;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> reason;
  float holdTime = 2.6f;

  void Start() override;

  // The reveal for a game won by `winner`, played before the win screen; empty when the
  // game was not played out (a quit or a test hook named the winner).
  engine::Sequence Reveal(PlayerView* winner);

  // The sum of the pips in a seat's hand.
  static int PipTotal(const PlayerView& seat);
  bool Revealed() const { return revealed_; }

 private:
  bool revealed_ = false;
};
