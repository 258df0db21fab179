#pragma once
// The boneyard: the panel holding the undealt tiles of a two-seat game, in two rows, that
// slides in when a seat draws and out again.

#include <vector>

#include "platform/engine.h"
#include "platform/tween.h"

class RockView;
class GameController;

class BoardRocksController : public engine::Component {
 public:
  std::vector<engine::Ref<engine::RectTransform>> rocksPositionList;  // slot k: the (k+1)-th tile added
  std::vector<engine::Ref<RockView>> rocksList;                       // index 0 is drawn next
  engine::Ref<engine::RectTransform> board;
  engine::Ref<engine::RectTransform> bottomRowAnchor;  // parent of the first seven tiles
  engine::Ref<engine::RectTransform> topRowAnchor;     // parent of the eighth and later
  engine::Ref<engine::RectTransform> hiddenAnchor;
  engine::Ref<engine::RectTransform> shownAnchor;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Image> rockShadow;
  engine::Ref<engine::Image> pointerImage;
  engine::Ref<engine::GameObject> RockCounterBarBoardYard;
  engine::Ref<engine::Text> RockCount;
  engine::Ref<GameController> gameController;
  engine::Sequence pointerTween;

  void Awake() override;

  engine::Vector3 AddRock(RockView* rock);
  RockView* GetRockFromBoard();
  void RemoveRock(RockView* rockView);
  engine::Tween ShowBoard(bool colliderEnable);
  engine::Tween HideBoard();
  void UpdateRockCounter(bool isMainPlayer);
  RockView* GetRockFromTransform(const engine::RectTransform* transform, bool withRequest = false) const;
  void BlockBoardRocks(bool isEnabled, const RockView* exceptRock);

  int Count() const { return static_cast<int>(rocksList.size()); }

  // The boneyard's tiles in their order, to be put back when plays are taken back.
  struct Saved {
    std::vector<engine::Ref<RockView>> rocks, topRow;
    float shadow = 0;
  };
  Saved Save() const;
  void Restore(const Saved& saved);

 private:
  void ApplyShadowRule(RockView* taken);
  void SetAllPickable(bool pickable);
  float pointerRestX_ = 0;
  std::vector<engine::Ref<RockView>> topRow_;  // the tiles laid in the top row, still here
};
