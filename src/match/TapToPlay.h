#pragma once
// Playing by taps, beside dragging: a tap on a tile that fits one end plays it there; a tile
// that fits both ends is chosen and waits, with both end markers shown, for a tap on the
// marker of the end it should join. Any other tap or the end of the turn lets it go.

#include "platform/engine.h"

class GameModuleController;
class PlayableHints;
class RockView;

class TapToPlay : public engine::Component {
 public:
  engine::Ref<GameModuleController> driver;
  engine::Ref<PlayableHints> hints;

  void Start() override;
  void LateUpdate() override;

  // The tap on a hand tile, from the driver: true when the tile is being played.
  bool OnRockTapped(RockView& rock);
  // The end markers' buttons.
  void ChooseTop() { ChooseEnd(true); }
  void ChooseBottom() { ChooseEnd(false); }
  void ChooseEnd(bool top);

  // The tile waiting for its end, or none.
  RockView* Pending() const { return pending_.get(); }

 private:
  engine::Ref<RockView> pending_;
};
