#include "match/TableController.h"

#include "match/DominoRules.h"
#include "match/PlayerView.h"
#include "match/RockView.h"
#include "onboarding/GameplayOnboardingLogic.h"
#include "onboarding/OnboardingManager.h"

using namespace engine;

void TableController::Start() {
  // Fresh end records, unless tiles were already placed before the first frame.
  if (rocksOnTable.empty()) {
    topTableRock = TableRock{};
    bottomTableRock = TableRock{};
  }
}

bool TableController::IsMatchTopTableRock(const RockView& rock) const { return rock.HasNumber(topTableRock.number); }
bool TableController::IsMatchBottomTableRock(const RockView& rock) const { return rock.HasNumber(bottomTableRock.number); }

// The empty check is needed because a fresh end's number is -1, which no tile carries.
bool TableController::RockValidating(const RockView& rock) const {
  return rocksOnTable.empty() || IsMatchTopTableRock(rock) || IsMatchBottomTableRock(rock);
}

ReturnRockPosition TableController::AddRock(RockView* rock, PlayerView* player, bool fromInternet, bool isTop) {
  ReturnRockPosition result;
  if (!rock) return result;
  RectTransform& t = rock->transform();
  const Rect r = t.rect();
  offset = OffsetPosition(r.height, r.width);

  t.localScale = Vector3::one();
  rocksOnTable.emplace_back(rock);
  if (lineRoot) t.SetParent(lineRoot.get(), true);
  rock->SetPickable(false);

  const DominoTile tile = rock->Tile();
  if (rocksOnTable.size() == 1) {
    topTableRock.number = tile.top;
    bottomTableRock.number = tile.bottom;
    float rotation = 0;
    if (tile.IsDouble()) {
      // Only the y sign of these two steps is read later, by DoubleRockState, to send one end up
      // and the other down.
      topTableRock.offsetVector = offset.HalfUp();
      bottomTableRock.offsetVector = offset.HalfDown();
      topTableRock.rockState = RockState::Double;
      bottomTableRock.rockState = RockState::Double;
      rotation = 90;
    }
    if (tile == DominoTile(6, 6)) {
      auto* logic = GameplayOnboardingLogic::Current.get();
      if (logic && logic->AlreadyShown("HighestDouble"))
        if (auto* manager = OnboardingManager::Current.get()) manager->HideOnboardingStep();
    }
    result.position = topTableRock.position;
    result.rotation = rotation;
    result.isTopConnect = fromInternet ? isTop : true;
    return result;
  }

  const bool top = IsMatchTopTableRock(*rock);
  const bool bottom = IsMatchBottomTableRock(*rock);
  // A tile that fits one end goes there. The tile must fit at least one, which RockValidating
  // tells beforehand, because without a top match the bottom end is taken unchecked.
  bool joinTop = top;
  if (top && bottom) {
    // The drop point on the screen, for the pointer and the swipe hint; and the same point
    // in the line root's space, where the ends' positions are, for the choice of end.
    const Vector3 dropped = t.position();
    const Vector2 inLine = lineRoot ? lineRoot->InverseTransformPoint(dropped.xy()) : dropped.xy();
    const Vector3 v(inLine.x, inLine.y, 0);
    if (hand) hand->transform().SetPosition(dropped);
    handposition = dropped;
    if (fromInternet) {
      joinTop = isTop;
    } else if (player && player->isMainPlayer) {
      joinTop = Vector3::Distance(v, topTableRock.position) < Vector3::Distance(v, bottomTableRock.position);
    } else {
      joinTop = true;
    }
  }
  // Must refer to the member itself: IsTop compares addresses, and a copy would be taken for the
  // bottom end.
  TableRock& end = joinTop ? topTableRock : bottomTableRock;
  const DominoRules::Join j = DominoRules::JoinTile(tile, topTableRock.number, bottomTableRock.number, joinTop);
  end.number = j.newNumber;
  result = GetFinalRockPosition(end, j.rotation, tile.IsDouble());
  result.isTopConnect = joinTop;
  return result;
}

TableController::Saved TableController::Save() const {
  return {rocksOnTable, topTableRock, bottomTableRock, offset,
          lineRoot ? lineRoot->localPosition() : Vector3{}, lineTargetX_, lineTargetSet_};
}

void TableController::Restore(const Saved& s) {
  rocksOnTable = s.rocks;
  topTableRock = s.top;
  bottomTableRock = s.bottom;
  offset = s.offset;
  if (lineRoot) {
    DOTween::Kill(*lineRoot);
    lineRoot->SetLocalPosition(s.lineRootPosition);
  }
  lineTargetX_ = s.lineTargetX;
  lineTargetSet_ = s.lineTargetSet;
}

ReturnRockPosition TableController::GetFinalRockPosition(TableRock& e, float rotation, bool hasEqualsDots) {
  switch (e.rockState) {
    case RockState::Start: StartRockState(e, rotation, hasEqualsDots); break;
    case RockState::Vertical: VerticalRockState(e, rotation, hasEqualsDots); break;
    case RockState::Horizontal: HorizontalRockState(e); break;
    case RockState::Double: DoubleRockState(e); break;
    case RockState::Aside: AsideRockState(e); break;
    default: break;  // the step last used is used again
  }
  // The state step may just have flipped revers, so the first tile past a turn is already drawn
  // the other way round. Sideways tiles at 90 or -90 keep their rotation.
  if (e.revers && rotation != 90 && rotation != -90) rotation = rotation == 0 ? 180.f : 0.f;
  e.position = e.position + e.offsetVector;
  ReturnRockPosition r;
  r.position = e.position;
  r.rotation = rotation;
  r.isTopConnect = IsTop(e);
  return r;
}

void TableController::StartRockState(TableRock& e, float& rotation, bool isDouble) {
  const bool top = IsTop(e);
  if (isDouble) {
    e.offsetVector = top ? offset.HalfUp() : offset.HalfDown();
    rotation = 90;
    e.rockState = RockState::Double;
  } else {
    e.offsetVector = top ? offset.Up() : offset.Down();
    e.rockState = RockState::Vertical;
  }
}

void TableController::VerticalRockState(TableRock& e, float& rotation, bool isDouble) {
  const bool top = IsTop(e);
  const bool up = e.offsetVector.y >= 0;
  const bool goingUpForArea = e.offsetVector.y > 0;
  const Vector3 p = e.position;
  // With RockHeight 100, RockWidth 50 and the upper bound at 400, an end at y 200 has more than
  // 150 left and goes straight on. At 270 it has 130, too little for that but more than 100, so
  // the Horizontal step follows. At 320 only 80 is left and the Aside step is used.
  if (IsInTableAreaHight(p, goingUpForArea, true)) {
    if (isDouble) {
      e.offsetVector = up ? offset.HalfUp() : offset.HalfDown();
      rotation = 90;
      e.rockState = RockState::Double;
    } else {
      e.offsetVector = up ? offset.Up() : offset.Down();
      e.rockState = RockState::Vertical;
    }
    return;
  }
  if (IsInTableAreaHight(p, goingUpForArea, false)) {
    if (top) e.offsetVector = up ? offset.HorizontalLeftUp() : offset.HorizontalLeftDown();
    else e.offsetVector = up ? offset.HorizontalRightUp() : offset.HorizontalRightDown();
    e.rockState = RockState::Horizontal;
  } else {
    if (top) e.offsetVector = up ? offset.LeftAndUp() : offset.LeftAndDown();
    else e.offsetVector = up ? offset.RightAndUp() : offset.RightAndDown();
    e.rockState = RockState::Aside;
  }
  rotation = rotation == 180 ? -90.f : 90.f;
  if (!IsInTableAreaWidth(p, top)) ShiftLine(top);
}

// The tile after a corner is laid as an ordinary one even when it is a double, so no double flag
// is passed in.
void TableController::HorizontalRockState(TableRock& e) {
  const bool up = e.offsetVector.y >= 0;
  if (IsTop(e)) e.offsetVector = up ? offset.AfterHorizontalLeftUp() : offset.AfterHorizontalLeftDown();
  else e.offsetVector = up ? offset.AfterHorizontalRightUp() : offset.AfterHorizontalRightDown();
  e.revers = !e.revers;
  e.rockState = RockState::Vertical;
}

// No double can follow a double, since the set has one per number, so only the ordinary step is
// needed.
void TableController::DoubleRockState(TableRock& e) {
  e.offsetVector = e.offsetVector.y >= 0 ? offset.AfterHalfUp() : offset.AfterHalfDown();
  e.rockState = RockState::Vertical;
}

void TableController::AsideRockState(TableRock& e) {
  const bool down = e.offsetVector.y < 0;
  if (IsTop(e)) e.offsetVector = down ? offset.UpAndLeft() : offset.DownAndLeft();
  else e.offsetVector = down ? offset.UpAndRight() : offset.DownAndRight();
  e.revers = !e.revers;
  e.rockState = RockState::Vertical;
}

Vector2 TableController::AreaPointInLine(Vector2 areaLocal) const {
  // The end positions are in the line root's space; the area's bounds are measured there
  // too, so a table that sits off the screen's centre or a line shifted sideways keep
  // their true room.
  const Vector2 world = tableArea->TransformPoint(areaLocal);
  if (!lineRoot) return world;
  Vector2 p = lineRoot->InverseTransformPoint(world);
  // A sideways shift still moving counts as done.
  if (lineTargetSet_) p.x -= lineTargetX_ - lineRoot->localPosition().x;
  return p;
}

bool TableController::IsInTableAreaHight(Vector3 onTableRockRect, bool checkTopBound, bool isDoubleRock) const {
  if (!tableArea) return true;
  // Dividing by 2.1 instead of 2 keeps a small margin: a height of 1050 gives 500 rather than 525.
  // The bound is measured from the area's pivot, which is taken to be central.
  const float b = tableArea->rect().height / 2.1f;
  const float h = offset.RockHeight();
  const float m = isDoubleRock ? offset.RockWidth() + h : h;
  if (checkTopBound) return AreaPointInLine({0, b}).y > onTableRockRect.y + m;
  return AreaPointInLine({0, -b}).y < onTableRockRect.y - m;
}

bool TableController::IsInTableAreaWidth(Vector3 onTableRockPosition, bool checkToLeft) const {
  if (!tableArea) return true;
  const float d = tableArea->rect().width / 2.1f;
  const float h = offset.RockHeight();
  if (checkToLeft) return AreaPointInLine({-d, 0}).x < onTableRockPosition.x - h;
  return AreaPointInLine({d, 0}).x > onTableRockPosition.x + h;
}

void TableController::ShiftLine(bool topEnd) {
  if (!lineRoot) return;
  // Shifts add up even while an earlier one is still moving.
  if (!lineTargetSet_) {
    lineTargetX_ = lineRoot->localPosition().x;
    lineTargetSet_ = true;
  }
  // The top end turns left and the bottom end right, so the line moves the opposite way to make
  // room.
  lineTargetX_ += topEnd ? offset.RockHeight() : -offset.RockHeight();
  DOLocalMoveX(*lineRoot, lineTargetX_, 0.2f).SetEase(Ease::Linear);
}
