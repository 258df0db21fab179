// The two seats of the game screen: hand rows with their slots, the avatar badges with
// name, flag, pass banner and turn halo, the tile counters, and the human's scroll arrows.

#include "match/PlayerView.h"
#include "match/RockPositionController.h"
#include "match/SendTextView.h"
#include "progression/NamePlateLayout.h"
#include "progression/PlayerAvatarView.h"
#include "scenes/GameScreen.h"
#include "scenes/GameScreenParts.h"

namespace scenes::game_screen {

using namespace engine;
using namespace GameScreenLayout;

namespace {

constexpr float kAvatarSize = 176;

struct BadgeParts {
  PlayerAvatarView* view = nullptr;
  RectTransform* badge = nullptr;
  Image* avatar = nullptr;
  Text* name = nullptr;
};

// An avatar badge: the halo of the seat's turn, the picture in a gold ring, the flag on
// the ring, the name plate beside it, and the pass banner across the picture.
// `haloIsTurnGroup`: the computer's halo group is the part its seat fades with the turn,
// so its picture and name stay in view all game; the human's seat fades the whole badge.
BadgeParts BuildBadge(Scene& scene, RectTransform* seat, kit::At at, kit::At plateAt, bool haloIsTurnGroup, bool art) {
  BadgeParts b;
  constexpr Vector2 badgeSize{kAvatarSize, kAvatarSize};
  constexpr kit::At middle = kit::Middle(badgeSize);
  GameObject& badge = kit::Place(scene, "AvatarBadge", seat, at, badgeSize);
  b.badge = &badge.transform();
  PlayerAvatarView& view = badge.AddComponent<PlayerAvatarView>();
  b.view = &view;

  const Vector2 haloSize{kAvatarSize * 1.45f, kAvatarSize * 1.45f};
  GameObject& halo = kit::Place(scene, "TurnHalo", &badge.transform(), middle, haloSize);
  CanvasGroup& haloGroup = halo.AddComponent<CanvasGroup>();
  haloGroup.blocksRaycasts = false;
  Image& glow = kit::Picture(scene, "Glow", &halo.transform(), kit::Middle(haloSize), haloSize, art ? "Game/turn_glow" : "");
  view.yourTurn = &glow;

  if (art) kit::Picture(scene, "Disc", &badge.transform(), middle, badgeSize, "Game/avatar_disc");
  // No picture until the seat's record is bound: never someone else's face meanwhile.
  Image& picture = kit::Picture(scene, "Picture", &badge.transform(), middle, {kAvatarSize - 26, kAvatarSize - 26}, "",
                                kit::Fit::KeepAspect);
  picture.SetEnabled(false);
  view.avatarImage = &picture;
  b.avatar = &picture;
  if (art) kit::Picture(scene, "Ring", &badge.transform(), middle, badgeSize, "Game/avatar_frame");

  // The name plate carries the flag at its left end.
  GameObject& plate = kit::Place(scene, "NamePlate", &badge.transform(), plateAt, {300, 64});
  if (art) kit::Picture(scene, "Plate", &plate.transform(), {150, 32}, {300, 64}, "Game/name_plate");
  Image& flag = kit::Picture(scene, "Flag", &plate.transform(), {38, 32}, {54, 36}, "", kit::Fit::KeepAspect);
  flag.SetEnabled(false);
  view.flagImage = &flag;
  Text& name = kit::ValueLabel(scene, "Name", &plate.transform(), {176, 32}, {200, 52},
                               TableLabel(34, Color::FromHex(0xFFF4D6)));
  // A player with no flag (the human, whose profile has no country) gets the name centred.
  NamePlateLayout& layout = plate.AddComponent<NamePlateLayout>();
  layout.flag = &flag;
  layout.name = &name.transform();
  layout.nameBesideFlag = name.transform().anchoredPosition;
  layout.nameAlone = kit::ToAnchored(&plate.transform(), {150, 32});
  view.playerName = &name;
  b.name = &name;

  GameObject& pass = kit::Place(scene, "PassBanner", &badge.transform(), middle.Offset(0, 58), {210, 80});
  CanvasGroup& passGroup = pass.AddComponent<CanvasGroup>();
  passGroup.alpha = 0;
  passGroup.blocksRaycasts = false;
  if (art) {
    kit::Picture(scene, "Ribbon", &pass.transform(), {105, 40}, {210, 80}, "Game/pass");
    kit::Label(scene, "Text", &pass.transform(), {105, 37}, {150, 52}, {kTable, "Pass"},
               TableLabel(38, Color::FromHex(0xFFF2CC)));
  }
  view.passMenu = &passGroup;

  if (haloIsTurnGroup) {
    haloGroup.alpha = 0;
    view.avatarCanvas = &haloGroup;
  } else {
    // The human's turn shows on the your-turn badge; the halo stays dark.
    glow.color = Color(1, 1, 1, 0);
    CanvasGroup& all = badge.AddComponent<CanvasGroup>();
    view.avatarCanvas = &all;
  }
  return b;
}

// The tile counter chip: a small tile and the number of tiles in the hand.
Text& BuildCounter(Scene& scene, RectTransform* parent, kit::At at, bool art) {
  GameObject& chip = kit::Place(scene, "TileCounter", parent, at, {118, 64});
  if (art) kit::Picture(scene, "Chip", &chip.transform(), {59, 32}, {118, 64}, "Game/counter");
  return kit::ValueLabel(scene, "Count", &chip.transform(), {77, 31}, {64, 50}, TableLabel(36, Color::FromHex(0xFFE08A)),
                         "7");
}

// The hand anchor with slot 0 (left overflow), slots 1-7 and the right overflow slot.
void BuildSlots(Scene& scene, PlayerView& seat, RectTransform* seatRoot, float spacing) {
  const Vector2 handSize{spacing * 7, kRockHeight};
  GameObject& anchor = kit::Place(scene, "Hand", seatRoot, kit::Middle(seatRoot), handSize);
  seat.handAnchor = &anchor.transform();
  for (int k = 0; k <= PlayerView::kVisibleSlots + 1; ++k) {
    GameObject& slot = kit::Place(scene, "Slot" + std::to_string(k), &anchor.transform(),
                                  kit::Middle(handSize).Offset((k - 4) * spacing, 0), {10, 10});
    seat.rocksPosition.emplace_back(&slot.transform());
  }
  seat.rockPositionController = &seatRoot->gameObject().AddComponent<RockPositionController>();
}

// A message bubble next to the badge; nothing feeds it in a game against the computer,
// but the seat carries one for messages from other players.
void BuildBubble(Scene& scene, PlayerView& seat, RectTransform* parent, kit::At at) {
  constexpr Vector2 size{300, 90};
  constexpr kit::At middle = kit::Middle(size);
  GameObject& bubble = kit::Place(scene, "Bubble", parent, at, size);
  SendTextView& send = bubble.AddComponent<SendTextView>();
  send.canvasGroup = &bubble.AddComponent<CanvasGroup>();
  send.canvasGroup->alpha = 0;
  send.canvasGroup->blocksRaycasts = false;
  GameObject& textObj = kit::Place(scene, "Text", &bubble.transform(), middle, size);
  kit::Picture(scene, "Plate", &textObj.transform(), middle, size, "Game/name_plate");
  send.text = &kit::ValueLabel(scene, "Label", &textObj.transform(), middle, {260, 70}, TableLabel(32));
  send.textObject = &textObj;
  textObj.SetActive(false);
  GameObject& emojiObj = kit::Place(scene, "Emoji", &bubble.transform(), middle, {96, 96});
  send.emoji = &emojiObj.AddComponent<Image>();
  send.emoji->raycastTarget = false;
  send.emojiObject = &emojiObj;
  emojiObj.SetActive(false);
  seat.sendTextView = &send;
}

Button& BuildArrow(Scene& scene, RectTransform* parent, bool right, float x, bool art) {
  Button& button = kit::IconButton(scene, right ? "RightArrow" : "LeftArrow", parent, kit::Middle(parent).Offset(x, 0),
                                   {84, 150}, art ? "Game/arrow" : "");
  GameObject& arrow = button.gameObject();
  if (!right) arrow.transform().localScale = Vector3(-1, 1, 1);
  arrow.SetActive(false);
  return button;
}

// Hangs the badge on its seat and tells the caller what the driver needs of it.
SeatPieces Seated(PlayerView& seat, const BadgeParts& badge, Text& counter) {
  badge.view->playerView = &seat;
  seat.playerAvatar = badge.view;
  seat.bonesCounterText = &counter;
  return {&seat, badge.name, badge.avatar};
}

}  // namespace

SeatPieces BuildComputerSeat(Scene& scene, RectTransform* root, bool art) {
  constexpr kit::At seatAt{700, kComputerHandY};
  constexpr Vector2 seatSize{1242, 300};
  GameObject& seatObj = kit::Place(scene, "ComputerSeat", root, seatAt, seatSize);
  PlayerView& seat = seatObj.AddComponent<PlayerView>();
  seat.isMainPlayer = false;
  seat.rotation = 0;
  BuildSlots(scene, seat, &seatObj.transform(), kComputerSlotSpacing);

  // Badge at the top left of the screen, its name plate under it.
  BadgeParts badge =
      BuildBadge(scene, &seatObj.transform(), kit::Within({135, 150}, seatAt, seatSize), {128, 222}, true, art);
  if (art) BuildBubble(scene, seat, badge.badge, {388, 238});
  return Seated(seat, badge, BuildCounter(scene, badge.badge, {198, 26}, art));
}

SeatPieces BuildSideSeat(Scene& scene, RectTransform* root, bool right, bool art) {
  // Tiles stand along the side of the field, turned towards its centre.
  constexpr Vector2 seatSize{300, 1000};
  GameObject& seatObj =
      kit::Place(scene, right ? "RightSeat" : "LeftSeat", root, {right ? 1180.f : 62.f, kTableCentreY}, seatSize);
  PlayerView& seat = seatObj.AddComponent<PlayerView>();
  seat.isMainPlayer = false;
  seat.rotation = right ? 90.f : -90.f;
  GameObject& turned = kit::Place(scene, "Turned", &seatObj.transform(), kit::Middle(seatSize), {1000, 300});
  turned.transform().localEulerAngles = Vector3(0, 0, seat.rotation);
  BuildSlots(scene, seat, &turned.transform(), kComputerSlotSpacing);
  BadgeParts badge = BuildBadge(scene, &seatObj.transform(), {150, -60}, {88, 222}, true, art);
  return Seated(seat, badge, BuildCounter(scene, badge.badge, {88, -22}, art));
}

SeatPieces BuildHumanSeat(Scene& scene, RectTransform* root, bool human, bool art) {
  constexpr kit::At seatAt{621, kHumanHandY};
  constexpr Vector2 seatSize{1242, 220};
  GameObject& seatObj = kit::Place(scene, "HumanSeat", root, seatAt, seatSize);
  PlayerView& seat = seatObj.AddComponent<PlayerView>();
  seat.isMainPlayer = human;
  seat.rotation = 0;
  BuildSlots(scene, seat, &seatObj.transform(), kHumanSlotSpacing);

  // The badge sits in the band between the drop line and the hand, its plate to its right.
  BadgeParts badge =
      BuildBadge(scene, &seatObj.transform(), kit::Within({120, kBadgeRowY}, seatAt, seatSize), {338, 88}, !human, art);
  badge.view->isMainPlayer = human;
  if (art) BuildBubble(scene, seat, badge.badge, {338, -22});
  const SeatPieces pieces = Seated(seat, badge, BuildCounter(scene, badge.badge, {578, 88}, art));
  if (!human) return pieces;

  const float arrowX = 3.5f * kHumanSlotSpacing + 78;
  Button& left = BuildArrow(scene, &seatObj.transform(), false, -arrowX, art);
  Button& right = BuildArrow(scene, &seatObj.transform(), true, arrowX, art);
  left.onClick.Subscribe(seat, &PlayerView::OnLeftArrowButtonClick);
  right.onClick.Subscribe(seat, &PlayerView::OnRightArrowButtonClick);
  seat.mainPlayerLeftArrow = &left;
  seat.mainPlayerRightArrow = &right;
  return pieces;
}

}  // namespace scenes::game_screen
