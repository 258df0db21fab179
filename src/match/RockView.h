#pragma once
// One tile of the double-six set on screen: its two numbers, face or back, its pips, and its
// own draw layer, whose sorting order says what the tile is doing (see RockLayer).

#include <vector>

#include "match/DominoRules.h"
#include "platform/engine.h"
#include "platform/tween.h"

struct ThemeView;

// Sorting orders of a tile's own canvas.
namespace RockLayer {
inline constexpr int Resting = 14;   // in a hand or in the line
inline constexpr int PutBack = 15;   // the human's tile put back, or drawn and joined the hand
inline constexpr int InFlight = 17;  // being dealt, or played by a computer seat
inline constexpr int Boneyard = 20;
inline constexpr int Held = 30;      // under the human's finger, or drawn by a computer seat
}  // namespace RockLayer

class RockView : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Image>> upDots;    // 7 pip images of the top half
  std::vector<engine::Ref<engine::Image>> downDots;  // 7 pip images of the bottom half
  engine::Ref<engine::Image> frontImage;
  engine::Ref<engine::Image> backImage;
  engine::Ref<engine::Image> separatorImage;
  // The corner numerals of the two halves, shown with themes that carry numerals.
  engine::Ref<engine::Image> upNumeral;
  engine::Ref<engine::Image> downNumeral;
  bool isOnTable = false;
  int topDotsCount = 0;
  int bottomDotsCount = 0;
  bool isStartRock = false;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Collider2D> collider;  // enabled: a finger can pick the tile

  bool IsOnTable() const { return isOnTable; }
  void SetIsOnTable(bool value);

  void SetRockDotsNumber(int upNumber, int downNumber);
  void ShowRockDots();
  void ResetRock();
  void SetDots(int number, std::vector<engine::Ref<engine::Image>>& dotsList);
  void TurnRock();
  engine::Sequence MoveRock(engine::Vector3 endPosition, float duration, float delay);
  bool HasNumber(int number) const { return topDotsCount == number || bottomDotsCount == number; }
  void SetTheme(const ThemeView& theme);

  bool IsDouble() const { return topDotsCount == bottomDotsCount; }
  int DotsSum() const { return topDotsCount + bottomDotsCount; }
  DominoTile Tile() const { return DominoTile(topDotsCount, bottomDotsCount); }
  bool IsFaceUp() const { return frontImage && frontImage->gameObject().activeSelf(); }

  void SetLayer(int sortingOrder);
  int Layer() const { return canvas ? canvas->sortingOrder : 0; }
  void SetPickable(bool pickable);
  bool IsPickable() const { return collider && collider->enabled(); }

  // Which of the seven images a number lights, as a bit set (bit i: image i).
  static unsigned PipMask(int number);
};
