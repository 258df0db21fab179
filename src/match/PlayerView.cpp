#include "match/PlayerView.h"

#include <algorithm>

#include "audio/SoundResolver.h"
#include "match/DominoRules.h"
#include "match/GamePace.h"
#include "match/GameSetting.h"
#include "match/RockPositionController.h"
#include "match/RockView.h"
#include "progression/PlayerAvatarView.h"

using namespace engine;

namespace {
// Two tile positions are the same place when closer than this (the engine's vector equality).
constexpr float kSamePlace = 0.00001f;
}  // namespace

// Slots 1 and 2 are the first two visible places; their distance sets the spacing of the centred
// row.
void PlayerView::Awake() {
  if (rockPositionController && rocksPosition.size() > 2 && rocksPosition[2] && rocksPosition[1])
    rockPositionController->Initialize(rocksPosition[2].get(), rocksPosition[1].get());
  WireAvatarHooks();
}

void PlayerView::WireAvatarHooks() {
  // The badge stops a network player's hand when its time runs out. The screen may set the
  // badge after this seat woke, so this runs again when the seat starts and takes a record.
  if (!playerAvatar) return;
  playerAvatar->seatRocksColliderEnable = Bind(this, &PlayerView::RocksColliderEnable);
  playerAvatar->seatRefreshRocksPosition = Bind(this, &PlayerView::RefreshRocksPosition);
}

void PlayerView::Start() {
  WireAvatarHooks();
  if (bonesCounterText) bonesCounterText->text = "7";
}

// Empty references are skipped, so an index into out can differ from the index in playerRocks: a
// hand of A, null, B puts B at 1. Take views as well when the index must lead back to a tile. Both
// arrays need room for kMaxHand entries.
int PlayerView::HandTiles(DominoTile* out, RockView** views) const {
  int n = 0;
  for (const auto& r : playerRocks) {
    if (!r || n >= DominoRules::kMaxHand) continue;
    if (views) views[n] = r.get();
    out[n++] = r->Tile();
  }
  return n;
}

// ---- rule side ----

std::vector<RockView*> PlayerView::CheckVariants(int topCount, int bottomCount) const {
  DominoTile hand[DominoRules::kMaxHand];
  RockView* views[DominoRules::kMaxHand];
  DominoRules::HandMask marked = 0, onTable = 0;
  int n = 0;
  for (const auto& r : playerRocks) {
    if (!r || n >= DominoRules::kMaxHand) continue;
    views[n] = r.get();
    hand[n] = r->Tile();
    // Bit n follows the packed index, not the place in playerRocks, so the masks, hand and views
    // stay aligned when an empty reference is skipped.
    if (r->isStartRock) marked |= DominoRules::Bit(n);
    if (r->isOnTable) onTable |= DominoRules::Bit(n);
    ++n;
  }
  const DominoRules::HandMask playable = DominoRules::PlayableTiles(hand, n, topCount, bottomCount, marked, onTable);
  std::vector<RockView*> out;
  for (int i = 0; i < n; ++i)
    if (playable & DominoRules::Bit(i)) out.push_back(views[i]);
  return out;
}

RockView* PlayerView::FindRockForMove(int topCount, int bottomCount, const DominoRules::HardView* seen) {
  const std::vector<RockView*> candidates = CheckVariants(topCount, bottomCount);
  if (candidates.empty()) return nullptr;
  DominoTile tiles[DominoRules::kMaxHand];
  const int n = static_cast<int>(std::min<std::size_t>(candidates.size(), DominoRules::kMaxHand));
  for (int i = 0; i < n; ++i) tiles[i] = candidates[i]->Tile();
  int choice = -1;
  if (strength == DominoRules::Strength::Easy) {
    choice = Random::Range(0, n);
  } else if (strength == DominoRules::Strength::Hard && seen) {
    // Hard weighs the whole hand: what it keeps counts as much as what it plays.
    DominoTile hand[DominoRules::kMaxHand];
    RockView* views[DominoRules::kMaxHand];
    const int count = HandTiles(hand, views);
    DominoRules::HandMask playable = 0;
    for (int i = 0; i < count; ++i)
      for (int k = 0; k < n; ++k)
        if (views[i] == candidates[k]) playable |= DominoRules::Bit(i);
    DominoRules::HardView view = *seen;
    view.hand = hand;
    view.count = count;
    const int pick = DominoRules::HardChoice(view, playable);
    pass = false;
    return pick >= 0 ? views[pick] : nullptr;
  } else {
    choice = DominoRules::ComputerChoice(tiles, DominoRules::AllOf(n), GameSetting::Instance()->IsTwoPlayerGame);
  }
  pass = false;
  return choice >= 0 ? candidates[choice] : nullptr;
}

// More than a query: the double that is found gets marked as the start tile, which IsStartPlayer
// and CheckVariants read later.
bool PlayerView::HasStartRock(int dotCounts) {
  DominoTile hand[DominoRules::kMaxHand];
  RockView* views[DominoRules::kMaxHand];
  const int n = HandTiles(hand, views);
  const int i = DominoRules::IndexOfDouble(hand, n, dotCounts);
  if (i < 0) return false;
  views[i]->isStartRock = true;
  return true;
}

// Also marks the tile it returns, so a search made just to look would change what may be played
// next.
RockView* PlayerView::FindRockFromDotsCount(int dotCount) {
  DominoTile hand[DominoRules::kMaxHand];
  RockView* views[DominoRules::kMaxHand];
  const int n = HandTiles(hand, views);
  const int i = DominoRules::IndexOfPipSum(hand, n, dotCount);
  if (i < 0) return nullptr;
  views[i]->isStartRock = true;
  return views[i];
}

// Returns the first marked tile in hand order, or null when none is marked, so it serves both as a
// test and as a lookup.
RockView* PlayerView::IsStartPlayer() const {
  for (const auto& r : playerRocks)
    if (r && r->isStartRock) return r.get();
  return nullptr;
}

// The sum is kept in dotSumCount as well; that field is not updated when tiles come or go, so call
// this again after the hand changes.
int PlayerView::ScoreCalculating() {
  DominoTile hand[DominoRules::kMaxHand];
  const int n = HandTiles(hand);
  dotSumCount = DominoRules::HandPipSum(hand, n);
  return dotSumCount;
}

Sequence PlayerView::SetPass() {
  Sequence s = DOTween::Sequence();
  // A second call before the flag is cleared gives back an empty sequence, with no voice and no
  // delay.
  if (pass) return s;
  pass = true;
  const bool female = opponentView && opponentView->avatarSex == "female";
  SoundResolver::Instance()->PlaySoundFromKey(female ? SoundResolver::PassFemale : SoundResolver::PassMale, 0);
  CanvasGroup* banner = playerAvatar ? playerAvatar->passMenu.get() : nullptr;
  if (banner) {
    s.Append(DOFade(*banner, 1, 0.2f).SetEase(Ease::Linear));
    s.AppendInterval(0.4f);
    s.Append(DOFade(*banner, 0, 0.2f).SetEase(Ease::Linear));
  } else {
    // Matches the banner's length, 0.2 + 0.4 + 0.2 seconds, so the pass takes the same time
    // without one.
    s.AppendInterval(0.8f);
  }
  return s;
}

// ---- display side ----

Vector3 PlayerView::SlotPosition(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(rocksPosition.size()) || !rocksPosition[slot]) return {};
  return rocksPosition[slot]->localPosition();
}

int PlayerView::TileRestingAt(int slot) const {
  // Slots out of range must leave here: SlotPosition answers them with the zero vector, which a
  // tile lying at the origin would match.
  if (slot < 0 || slot >= static_cast<int>(rocksPosition.size())) return -1;
  const Vector3 p = SlotPosition(slot);
  for (std::size_t i = 0; i < playerRocks.size(); ++i)
    if (playerRocks[i] && Vector3::Distance(playerRocks[i]->transform().localPosition(), p) < kSamePlace)
      return static_cast<int>(i);
  return -1;
}

bool PlayerView::SomeTileRestsAt(int slot) const { return TileRestingAt(slot) >= 0; }

void PlayerView::ShowArrow(const Ref<Button>& arrow, bool shown) {
  if (arrow) arrow->gameObject().SetActive(shown);
}

Vector3 PlayerView::AddRock(RockView* rock) {
  playerRocks.emplace_back(rock);
  // The tile is already in the list, so the count is its slot: the third tile goes to slot 3, as
  // slot 0 is the left overflow.
  return SlotPosition(RocksCount());
}

Vector3 PlayerView::AddNewPosition(RockView* rock) {
  playerRocks.emplace_back(rock);
  const int n = RocksCount();
  if (n > kVisibleSlots) {
    // Going from seven tiles to eight moves the index from 0 to 1, so tiles 1 to 7 show and the
    // new one takes slot 7.
    ++rockViewIndex;
    return SlotPosition(kVisibleSlots);
  }
  if (!rockPositionController || !playerRocks.front()) return {};
  newRocksPositions = rockPositionController->GetRocksPositionList(n, *playerRocks.front());
  return newRocksPositions.empty() ? Vector3{} : newRocksPositions.back();
}

void PlayerView::RemoveRock(RockView* rock) {
  auto it = std::find_if(playerRocks.begin(), playerRocks.end(), [&](const Ref<RockView>& r) { return r.get() == rock; });
  if (it == playerRocks.end()) return;
  playerRocks.erase(it);
  // The count is taken after the erase. With tiles still hidden on the left the window steps back
  // one: nine tiles at index 2 become eight at index 1, and the seven slots stay filled.
  if (RocksCount() > kVisibleSlots) {
    if (SomeTileRestsAt(0)) --rockViewIndex;
  } else {
    rockViewIndex = 0;
  }
}

Sequence PlayerView::RefreshRocksPosition() {
  const float travel = 0.3f * GamePace::Scale();  // the pace setting halves it
  Sequence s = DOTween::Sequence();
  ShowArrow(mainPlayerLeftArrow, false);
  ShowArrow(mainPlayerRightArrow, false);
  const int n = RocksCount();
  auto hideLater = [&s](RockView* r) {
    Ref<GameObject> obj(&r->gameObject());
    s.InsertCallback(0.1f, [obj] {
      if (obj) obj->SetActive(false);
    });
  };
  if (n > kVisibleSlots) {
    int slot = 1;
    for (int i = 0; i < n; ++i) {
      RockView* r = playerRocks[i].get();
      if (!r) continue;
      if (i < rockViewIndex) {
        ShowArrow(mainPlayerLeftArrow, true);
        s.Insert(0, DOLocalMove(r->transform(), SlotPosition(0), travel).SetEase(Ease::Linear));
        hideLater(r);
      } else if (i <= rockViewIndex + kVisibleSlots - 1) {
        r->gameObject().SetActive(true);
        s.Insert(0, DOLocalMove(r->transform(), SlotPosition(slot), travel).SetEase(Ease::Linear));
        ++slot;
      } else {
        ShowArrow(mainPlayerRightArrow, true);
        s.Insert(0, DOLocalMove(r->transform(), SlotPosition(LastSlot()), travel).SetEase(Ease::Linear));
        hideLater(r);
      }
    }
  } else if (n >= 1 && rockPositionController && playerRocks.front()) {
    newRocksPositions = rockPositionController->GetRocksPositionList(n, *playerRocks.front());
    for (int i = 0; i < n; ++i) {
      RockView* r = playerRocks[i].get();
      if (!r) continue;
      r->gameObject().SetActive(true);
      s.Insert(0, DOLocalMove(r->transform(), newRocksPositions[i], travel).SetEase(Ease::Linear));
    }
  }
  return s;
}

Sequence PlayerView::MoveToRocksEnd() {
  const int n = RocksCount();
  Sequence s = DOTween::Sequence();
  s.Append(RefreshRocksPosition());
  if (n > kVisibleSlots - 1) {
    // Runs after the slides have finished, because TileRestingAt matches only a tile that lies
    // exactly in its slot, not one still on its way.
    s.AppendCallback(Bind(this, [](PlayerView& self) {
      if (int i = self.TileRestingAt(1); i >= 0) self.rockViewIndex = i;
    }));
  }
  return s;
}

void PlayerView::OnLeftArrowButtonClick() {
  if (rockViewIndex > 0) {
    ShowArrow(mainPlayerRightArrow, true);
    --rockViewIndex;
  }
  if (rockViewIndex == 0) ShowArrow(mainPlayerLeftArrow, false);
  // Must follow the index change, as the refresh reads rockViewIndex to place the tiles and set
  // the arrows.
  RefreshRocksPosition();
}

void PlayerView::OnRightArrowButtonClick() {
  // Scrolls only if a tile lies in the right overflow slot; otherwise the index stays and the
  // tiles are laid out again.
  if (SomeTileRestsAt(LastSlot())) {
    ++rockViewIndex;
    ShowArrow(mainPlayerRightArrow, true);
    ShowArrow(mainPlayerLeftArrow, rockViewIndex != 0);
  } else {
    ShowArrow(mainPlayerRightArrow, false);
    ShowArrow(mainPlayerLeftArrow, true);
  }
  RefreshRocksPosition();
}

void PlayerView::SetParentToRock(RockView* rockView) {
  if (rockView && handAnchor) rockView->transform().SetParent(handAnchor.get(), true);
}

void PlayerView::SetParentToRocks() {
  for (auto& r : playerRocks) SetParentToRock(r.get());
}

RockView* PlayerView::GetRockFromTransform(const RectTransform* transform) const {
  if (!transform) return nullptr;
  for (const auto& r : playerRocks)
    if (r && &r->transform() == transform) return r.get();
  return nullptr;
}

// Reaches the tiles in the hand at this moment; AddRock and AddNewPosition do not apply
// isTouchable to a later tile.
void PlayerView::RocksColliderEnable(bool enabled) {
  for (auto& r : playerRocks)
    if (r) r->SetPickable(enabled);
  isTouchable = enabled;
}

void PlayerView::UpdateRockCounter() {
  if (bonesCounterText) bonesCounterText->text = std::to_string(RocksCount());
}

void PlayerView::BindOpponentViewToPlayer(const PlayerRef& opponent) {
  WireAvatarHooks();
  // Set before SetPlayerData, so the badge already has the flag when the record arrives.
  if (playerAvatar) playerAvatar->isMainPlayer = isMainPlayer;
  opponentView = opponent;
  if (playerAvatar) playerAvatar->SetPlayerData(opponent);
  isRoundWinner = false;
}

void PlayerView::SetActive(bool isActive) {
  CanvasGroup* avatarGroup = playerAvatar ? playerAvatar->avatarCanvas.get() : nullptr;
  // In an internet game the avatar is not faded here. Otherwise the main player's goes to 0.95
  // whether active or not, while another seat's fades in and out with its turn.
  if (!GameSetting::Instance()->internetGame && avatarGroup) {
    if (isMainPlayer) {
      DOFade(*avatarGroup, 0.95f, 0.3f).SetDelay(1).SetEase(Ease::Linear);
    } else {
      DOFade(*avatarGroup, isActive ? 1.f : 0.f, isActive ? 0.2f : 0.1f).SetEase(Ease::Linear);
    }
  }
  if (playerAvatar) {
    if (isActive) playerAvatar->StartMove();
    else playerAvatar->EndMove();
  }
}

std::string PlayerView::Name() const { return playerAvatar ? playerAvatar->GetName() : std::string(); }
SpriteRef PlayerView::Flag() const { return playerAvatar ? playerAvatar->GetFlag() : nullptr; }
SpriteRef PlayerView::Avatar() const { return playerAvatar ? playerAvatar->GetAvatar() : nullptr; }
