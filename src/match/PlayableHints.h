#pragma once
// Shows the human what can be played: during the human's turn the tiles that fit an open
// end stand lifted and the others are dimmed; while a tile is held, the ends it fits glow
// and the end it would join if let go there is marked; a tile that goes back to the hand
// gives a short shake. In a free game a hint button asks for the tile the Hard computer
// would play: it stands lifted higher and the end it would join is marked, until the turn
// ends. Pure presentation: it reads the rules and never changes them.

#include "platform/engine.h"

class GameModuleController;
class RockView;
class TapToPlay;

class PlayableHints : public engine::Component {
 public:
  engine::Ref<GameModuleController> driver;
  engine::Ref<TapToPlay> tapToPlay;  // a tile chosen by a tap keeps both its end markers
  // Per end (0 top, 1 bottom): a glow over the end's last tile and a marker where the next
  // tile goes. The marker also stands at the line's centre while the table is empty.
  engine::Ref<engine::RectTransform> endGlow[2];
  engine::Ref<engine::RectTransform> endMarker[2];
  float lift = 16;                                        // how far a playable tile rises
  float hintLift = 56;                                    // how far the hinted tile rises
  engine::Ref<engine::GameObject> hintButton;             // shown in free games only
  engine::Color dimmed{0.55f, 0.55f, 0.6f, 1};            // the face of a tile that does not fit

  void Start() override;
  void LateUpdate() override;

  // Where the next tile at an end goes, on the screen; the line's centre while it is empty.
  engine::Vector2 EndMarkerPosition(bool top) const;
  // The end a tile held at its present place would join by the drop rule: 1 top, 0 bottom,
  // -1 none (it fits neither). On an empty table every acceptable tile "joins the top".
  int JoinedEnd(const RockView& rock) const;
  // The hand tile may be played now (the opening's marked tile, or one that fits an end).
  bool Playable(const RockView& rock) const;

  // The hint button: the hand tile the Hard computer would play now, and its end.
  void ShowHint();
  RockView* Hinted() const { return hinted_.get(); }
  bool HintedEndIsTop() const { return hintedTop_; }
  // The table changed under the hint (plays taken back): it no longer holds.
  void DropHint() { hinted_.reset(); }

 private:
  void ShowEnds(bool glowTop, bool glowBottom, bool markTop, bool markBottom);
  void Shake(RockView* rock);
  void SetLook(RockView& rock, float rise, bool dim);

  engine::Ref<RockView> hinted_;
  bool hintedTop_ = true;
};
