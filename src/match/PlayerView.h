#pragma once
// A seat at the table: the hand laid out in its row, the tile counter, the avatar's turn and
// pass displays, the scroll arrows of a hand longer than seven tiles, and the seat's rule
// queries (playable tiles, the computer's choice, the start tile, the pip count).

#include <vector>

#include "match/ComputerStrength.h"
#include "match/DominoRules.h"
#include "match/Player.h"
#include "platform/engine.h"
#include "platform/tween.h"

class RockView;
class RockPositionController;
class SendTextView;
class PlayerAvatarView;

class PlayerView : public engine::Component {
 public:
  static constexpr int kVisibleSlots = 7;

  std::vector<engine::Ref<RockView>> playerRocks;               // the hand, in arrival order
  std::vector<engine::Ref<engine::RectTransform>> rocksPosition;  // 0: left overflow, 1-7 visible, last: right overflow
  std::vector<engine::Vector3> newRocksPositions;
  engine::Ref<RockPositionController> rockPositionController;
  PlayerRef opponentView;
  engine::Ref<SendTextView> sendTextView;
  bool isMainPlayer = false;
  bool isRoundWinner = false;
  engine::Ref<engine::RectTransform> handAnchor;  // parent of the hand's tiles
  engine::Ref<PlayerAvatarView> playerAvatar;  // its avatarCanvas is faded by the turn display
  float rotation = 0;
  bool isTouchable = false;
  bool pass = false;
  int dotSumCount = 0;
  int rockViewIndex = 0;
  engine::Ref<engine::Text> bonesCounterText;
  engine::Ref<engine::Button> mainPlayerLeftArrow;
  engine::Ref<engine::Button> mainPlayerRightArrow;
  DominoRules::Strength strength = DominoRules::Strength::Normal;  // a computer seat's

  void Awake() override;
  void Start() override;

  // Rule side.
  std::vector<RockView*> CheckVariants(int topCount, int bottomCount) const;
  // The computer's tile by the seat's strength; a Hard seat needs what it has seen (`seen`,
  // whose hand it fills in) and plays Normal without it.
  RockView* FindRockForMove(int topCount, int bottomCount, const DominoRules::HardView* seen = nullptr);
  bool HasStartRock(int dotCounts);
  RockView* FindRockFromDotsCount(int dotCount);
  RockView* IsStartPlayer() const;
  int ScoreCalculating();
  engine::Sequence SetPass();
  int RocksCount() const { return static_cast<int>(playerRocks.size()); }

  // Display side.
  engine::Vector3 AddRock(RockView* rock);
  engine::Vector3 AddNewPosition(RockView* rock);
  void RemoveRock(RockView* rock);
  engine::Sequence RefreshRocksPosition();
  engine::Sequence MoveToRocksEnd();
  void OnLeftArrowButtonClick();
  void OnRightArrowButtonClick();
  void SetParentToRock(RockView* rockView);
  void SetParentToRocks();
  RockView* GetRockFromTransform(const engine::RectTransform* transform) const;
  void RocksColliderEnable(bool enabled);
  void UpdateRockCounter();
  void BindOpponentViewToPlayer(const PlayerRef& opponent);
  void SetActive(bool isActive);
  std::string Name() const;
  engine::SpriteRef Flag() const;
  engine::SpriteRef Avatar() const;

  // The hand as tile values, in hand order (at most 21 tiles), with their views if asked.
  int HandTiles(DominoTile* out, RockView** views = nullptr) const;

 private:
  void WireAvatarHooks();
  engine::Vector3 SlotPosition(int slot) const;
  bool SomeTileRestsAt(int slot) const;
  int TileRestingAt(int slot) const;
  void ShowArrow(const engine::Ref<engine::Button>& arrow, bool shown);
  int LastSlot() const { return static_cast<int>(rocksPosition.size()) - 1; }
};
