#include "match/PlayableHints.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "match/ComputerStrength.h"
#include "match/GameController.h"
#include "match/GameModuleController.h"
#include "match/GameSetting.h"
#include "match/GameStateMachine.h"
#include "match/PlayerView.h"
#include "match/RockView.h"
#include "match/TableController.h"
#include "match/TapToPlay.h"
#include "platform/tween.h"

using namespace engine;

namespace {

// Where the next tile at an end will lie, from the end's last tile, in the line's own space:
// the step the line's own rules take from the state the end is in.
Vector2 NextStep(const TableController& table, const TableRock& end, bool top) {
  const OffsetPosition& o = table.offset;
  const float h = o.RockHeight(), w = o.RockWidth();
  // A zero y counts as up here, while the Vertical case below takes it as down.
  const bool up = end.offsetVector.y >= 0;
  const float side = top ? -1.f : 1.f;  // the top end turns left, the bottom end right
  switch (end.rockState) {
    case RockState::Start: return {0, top ? h : -h};
    case RockState::Double: return {0, up ? h - w / 2 : w / 2 - h};
    // With h 80 and w 40, a top end whose offset points up gives (-60, -20), the same as
    // AfterHorizontalLeftUp.
    case RockState::Horizontal: return {side * (h / 2 + w / 2), up ? -h / 4 : h / 4};
    case RockState::Aside: return {side * h / 4, up ? -3 * h / 4 : 3 * h / 4};
    case RockState::Vertical: {
      // Straight on while there is room, else the end turns as the line's rules turn it.
      const bool goingUp = end.offsetVector.y > 0;
      if (table.IsInTableAreaHight(end.position, goingUp, true)) return {0, up ? h : -h};
      // For a top end going up with h 80 and w 40 this is (-20, 60); when this check fails as
      // well, the last return gives (-60, 20).
      if (table.IsInTableAreaHight(end.position, goingUp, false)) return {side * h / 4, up ? h / 2 + w / 2 : -h / 2 - w / 2};
      return {side * (h - w / 2), up ? w / 2 : -w / 2};
    }
    default: return {end.offsetVector.x, end.offsetVector.y};
  }
}

void SetShown(const Ref<RectTransform>& t, bool shown) {
  if (t && t->gameObject().activeSelf() != shown) t->gameObject().SetActive(shown);
}

}  // namespace

void PlayableHints::Start() {
  ShowEnds(false, false, false, false);
  if (GameObject* b = hintButton.get()) b->SetActive(GameSetting::Instance()->freePlay);
  if (driver) driver->OnRockPutBack.Subscribe(*this, &PlayableHints::Shake);
}

bool PlayableHints::Playable(const RockView& rock) const {
  const PlayerView* human = driver ? driver->mainPlayer.get() : nullptr;
  const TableController* table = driver ? driver->tableController.get() : nullptr;
  if (!human || !table) return false;
  // A marked start tile shuts out the rest of the hand; fitting the line counts only when no tile
  // is marked.
  if (const RockView* marked = human->IsStartPlayer()) return &rock == marked;
  return table->RockValidating(rock);
}

Vector2 PlayableHints::EndMarkerPosition(bool top) const {
  const TableController* table = driver ? driver->tableController.get() : nullptr;
  if (!table || !table->lineRoot) return {};
  const RectTransform& line = *table->lineRoot;
  if (table->rocksOnTable.empty()) return line.TransformPoint(Vector2(0, 0));
  const TableRock& end = top ? table->topTableRock : table->bottomTableRock;
  // The step and the end's position are both in the line's own space, so they are added before the
  // conversion to the screen.
  const Vector2 step = NextStep(*table, end, top);
  return line.TransformPoint(Vector2(end.position.x + step.x, end.position.y + step.y));
}

void PlayableHints::ShowHint() {
  GameModuleController* d = driver.get();
  PlayerView* human = d ? d->mainPlayer.get() : nullptr;
  const TableController* table = d ? d->tableController.get() : nullptr;
  const GameController* rules = d ? d->gameController.get() : nullptr;
  if (!human || !table || !rules || !d->HumanMayMove() || !GameSetting::Instance()->freePlay) return;
  DominoTile hand[DominoRules::kMaxHand];
  RockView* views[DominoRules::kMaxHand];
  const int count = human->HandTiles(hand, views);
  DominoRules::HandMask playable = 0;
  for (int i = 0; i < count; ++i)
    if (views[i] && Playable(*views[i])) playable |= DominoRules::Bit(i);
  DominoRules::HardView view = rules->SeenBy(human);
  view.hand = hand;
  view.count = count;
  const int pick = DominoRules::HardChoice(view, playable);
  if (pick < 0) return;  // nothing fits: the boneyard or a pass is the only way
  hinted_ = views[pick];
  // The Hard rule plays a tile that fits both ends at the top, as the line places it.
  hintedTop_ = table->rocksOnTable.empty() || table->IsMatchTopTableRock(*views[pick]);
}

int PlayableHints::JoinedEnd(const RockView& rock) const {
  const TableController* table = driver ? driver->tableController.get() : nullptr;
  if (!table || !Playable(rock)) return -1;
  if (table->rocksOnTable.empty()) return 1;
  const bool top = table->IsMatchTopTableRock(rock);
  const bool bottom = table->IsMatchBottomTableRock(rock);
  if (top && bottom && table->lineRoot) {
    // The drop rule: the top end when strictly nearer to the drop point, else the bottom.
    const Vector2 v = table->lineRoot->InverseTransformPoint(rock.transform().position().xy());
    // The tile's place has been converted because the end positions are kept in the line's space;
    // distances across two spaces would mean nothing.
    const Vector3 at(v.x, v.y, 0);
    return Vector3::Distance(at, table->topTableRock.position) < Vector3::Distance(at, table->bottomTableRock.position)
               ? 1
               : 0;
  }
  return top ? 1 : 0;
}

void PlayableHints::LateUpdate() {
  GameModuleController* d = driver.get();
  PlayerView* human = d ? d->mainPlayer.get() : nullptr;
  const TableController* table = d ? d->tableController.get() : nullptr;
  if (!human || !table) return;
  const bool open = d->HumanMayMove();
  const GameStateMachine* machine = d->stateMachine.get();
  const RectTransform* held = machine && machine->touchInput ? machine->touchInput->picked() : nullptr;

  // A hint holds for the turn it was asked in, while its tile is in the hand.
  RockView* hint = hinted_.get();
  if (hint && (!open || std::find_if(human->playerRocks.begin(), human->playerRocks.end(),
                            [hint](const auto& r) { return r.get() == hint; }) == human->playerRocks.end())) {
    hinted_.reset();
    hint = nullptr;
  }
  RockView* heldRock = nullptr;
  for (const auto& r : human->playerRocks) {
    RockView* rock = r.get();
    if (!rock) continue;
    const bool isHeld = held && &rock->transform() == held;
    if (isHeld) heldRock = rock;
    const bool playable = open && Playable(*rock);
    const float rise = !playable || isHeld ? 0.f : rock == hint ? hintLift : lift;
    SetLook(*rock, rise, open && !playable);
  }
  // Tiles that left the hand look as they always do.
  for (const auto& r : table->rocksOnTable)
    if (r) SetLook(*r, 0, false);

  const RockView* chosen = tapToPlay ? tapToPlay->Pending() : nullptr;
  if (open && heldRock && Playable(*heldRock)) {
    const bool empty = table->rocksOnTable.empty();
    const bool top = !empty && table->IsMatchTopTableRock(*heldRock);
    const bool bottom = !empty && table->IsMatchBottomTableRock(*heldRock);
    const int joins = JoinedEnd(*heldRock);
    ShowEnds(top, bottom, joins == 1, joins == 0);
  } else if (open && chosen && !heldRock) {
    ShowEnds(true, true, true, true);
  } else if (hint && !heldRock) {
    ShowEnds(hintedTop_, !hintedTop_, hintedTop_, !hintedTop_);
  } else {
    ShowEnds(false, false, false, false);
  }

  // The markers nod gently so the eye finds them.
  const float pulse = 1.f + 0.08f * std::sin(static_cast<float>(Time::unscaledTime()) * 7.f);
  for (const auto& m : endMarker)
    if (m) m->localScale = Vector3(pulse, pulse, 1);
}

void PlayableHints::ShowEnds(bool glowTop, bool glowBottom, bool markTop, bool markBottom) {
  const TableController* table = driver ? driver->tableController.get() : nullptr;
  const bool empty = !table || table->rocksOnTable.empty();
  const bool glow[2] = {glowTop, glowBottom};
  const bool mark[2] = {markTop, markBottom};
  for (int k = 0; k < 2; ++k) {
    const bool top = k == 0;
    // An empty table has one place to play: the top marker stands for it.
    SetShown(endGlow[k], glow[k] && !empty);
    // Even with all four flags set, as for a tile chosen by a tap, an empty table shows the top
    // marker alone.
    SetShown(endMarker[k], mark[k] && (!empty || top));
    if (!table || !table->lineRoot) continue;
    if (endGlow[k] && glow[k] && !empty) {
      const TableRock& end = top ? table->topTableRock : table->bottomTableRock;
      const Vector2 at = table->lineRoot->TransformPoint(end.position.xy());
      endGlow[k]->SetPosition({at.x, at.y, 0});
    }
    if (endMarker[k] && mark[k]) {
      const Vector2 at = EndMarkerPosition(top);
      endMarker[k]->SetPosition({at.x, at.y, 0});
    }
  }
}

void PlayableHints::SetLook(RockView& rock, float rise, bool dim) {
  if (!rock.frontImage) return;
  RectTransform& face = rock.frontImage->transform();
  const float y = rise;
  if (std::fabs(face.localPosition().y - y) > 0.01f) face.SetLocalPosition(Vector3(0, y, 0));
  if (rock.backImage) rock.backImage->transform().SetLocalPosition(Vector3(0, y, 0));
  rock.frontImage->color = dim ? dimmed : Color::white();
}

void PlayableHints::Shake(RockView* rock) {
  if (!rock) return;
  // A tile chosen by a tap waits for its end; it did not bounce back.
  if (tapToPlay && tapToPlay->Pending() == rock) return;
  RectTransform& t = rock->transform();
  // The address makes the id particular to this tile, so two tiles can shake at once and only a
  // repeat on the same tile ends the earlier shake.
  const std::string id = "shake" + std::to_string(reinterpret_cast<std::uintptr_t>(rock));
  // The true flag finishes the old shake instead of leaving the tile mid-swing; the zero-length
  // turn below then sets the seat's resting angle.
  DOTween::Kill(id, true);
  const float rest = driver && driver->mainPlayer ? driver->mainPlayer->rotation : 0.f;
  DORotate(t, Vector3(0, 0, rest), 0);
  DOShakeRotation(t, 0.35f, 12, 24, 0, true).SetId(id);
}
