#pragma once
// The line of played tiles: it grows from the first tile at a top and a bottom end and turns
// sideways near the table's edges, so that it snakes across the table. Keeps the two open
// ends and gives every new tile its position and rotation in the line root's coordinates.

#include <vector>

#include "match/OffsetPosition.h"
#include "match/TableRock.h"
#include "platform/engine.h"
#include "platform/tween.h"

class RockView;
class PlayerView;

class TableController : public engine::Component {
 public:
  static inline engine::Vector3 handposition;  // last drop point of a human tile matching both ends

  std::vector<engine::Ref<RockView>> rocksOnTable;
  engine::Ref<engine::RectTransform> tableArea;
  engine::Ref<engine::RectTransform> lineRoot;  // parent of the tiles on the table
  TableRock topTableRock;
  TableRock bottomTableRock;
  OffsetPosition offset;
  engine::Ref<engine::Image> hand;

  void Start() override;

  ReturnRockPosition AddRock(RockView* rock, PlayerView* player, bool fromInternet, bool isTop);

  int TopNumber() const { return topTableRock.number; }
  int BottomNumber() const { return bottomTableRock.number; }
  bool IsMatchTopTableRock(const RockView& rock) const;
  bool IsMatchBottomTableRock(const RockView& rock) const;
  bool RockValidating(const RockView& rock) const;

  // The line and its two ends as they stand, to be put back when plays are taken back.
  struct Saved {
    std::vector<engine::Ref<RockView>> rocks;
    TableRock top, bottom;
    OffsetPosition offset;
    engine::Vector3 lineRootPosition;
    float lineTargetX = 0;
    bool lineTargetSet = false;
  };
  Saved Save() const;
  void Restore(const Saved& saved);

  // The area tests, public for the screen's own checks.
  bool IsInTableAreaHight(engine::Vector3 onTableRockRect, bool checkTopBound, bool isDoubleRock) const;
  bool IsInTableAreaWidth(engine::Vector3 onTableRockPosition, bool checkToLeft) const;

 private:
  ReturnRockPosition GetFinalRockPosition(TableRock& activeTableRock, float rotation, bool hasEqualsDots);
  void StartRockState(TableRock& e, float& rotation, bool isDouble);
  void VerticalRockState(TableRock& e, float& rotation, bool isDouble);
  void HorizontalRockState(TableRock& e);
  void DoubleRockState(TableRock& e);
  void AsideRockState(TableRock& e);
  bool IsTop(const TableRock& e) const { return &e == &topTableRock; }
  void ShiftLine(bool topEnd);
  engine::Vector2 AreaPointInLine(engine::Vector2 areaLocal) const;
  float lineTargetX_ = 0;
  bool lineTargetSet_ = false;
};
