// The two seats of the game screen: hand rows with their slots, the avatar badges with
// name, flag, pass banner and turn halo, the tile counters, and the human's scroll arrows.

#include "match/PlayerView.h"
#include "match/RockPositionController.h"
#include "match/SendTextView.h"
#include "progression/PlayerAvatarView.h"
#include "scenes/GameScreen.h"
#include "scenes/GameScreenParts.h"

namespace scenes::game_screen {

using namespace engine;
using namespace GameScreenLayout;

GameObject& Place(Scene& scene, const std::string& name, RectTransform* parent, Vector2 pos, Vector2 size) {
  GameObject& o = scene.CreateObject(name, parent);
  o.transform().sizeDelta = size;
  o.transform().anchoredPosition = pos;
  return o;
}

Image& Picture(Scene& scene, const std::string& name, RectTransform* parent, const std::string& sprite, Vector2 pos,
               Vector2 size) {
  Image& image = Place(scene, name, parent, pos, size).AddComponent<Image>();
  if (!sprite.empty()) image.sprite = Resources::LoadSprite(sprite);
  image.raycastTarget = false;
  return image;
}

Text& Label(Scene& scene, const std::string& name, RectTransform* parent, Vector2 pos, Vector2 size,
            const std::string& text, float fontSize, Color color) {
  Text& t = Place(scene, name, parent, pos, size).AddComponent<Text>();
  t.text = text;
  t.fontSize = fontSize;
  t.color = color;
  t.bold = true;
  t.wrap = false;
  t.bestFit = true;
  t.minFontSize = fontSize * 0.6f;
  t.shadowColor = Color(0, 0, 0, 0.55f);
  t.shadowOffset = {2, -3};
  return t;
}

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
BadgeParts BuildBadge(Scene& scene, RectTransform* seat, Vector2 pos, Vector2 platePos, bool haloIsTurnGroup, bool art) {
  BadgeParts b;
  GameObject& badge = Place(scene, "AvatarBadge", seat, pos, {kAvatarSize, kAvatarSize});
  b.badge = &badge.transform();
  PlayerAvatarView& view = badge.AddComponent<PlayerAvatarView>();
  b.view = &view;

  GameObject& halo = Place(scene, "TurnHalo", &badge.transform(), {}, {kAvatarSize * 1.45f, kAvatarSize * 1.45f});
  CanvasGroup& haloGroup = halo.AddComponent<CanvasGroup>();
  haloGroup.blocksRaycasts = false;
  Image& glow = Picture(scene, "Glow", &halo.transform(), art ? "Game/turn_glow" : "", {}, halo.transform().sizeDelta);
  view.yourTurn = &glow;

  if (art) Picture(scene, "Disc", &badge.transform(), "Game/avatar_disc", {}, {kAvatarSize, kAvatarSize});
  Image& picture =
      Picture(scene, "Picture", &badge.transform(), art ? "Avatars/0" : "", {}, {kAvatarSize - 26, kAvatarSize - 26});
  picture.preserveAspect = true;
  view.avatarImage = &picture;
  b.avatar = &picture;
  if (art) Picture(scene, "Ring", &badge.transform(), "Game/avatar_frame", {}, {kAvatarSize, kAvatarSize});

  // The name plate carries the flag at its left end.
  GameObject& plate = Place(scene, "NamePlate", &badge.transform(), platePos, {300, 64});
  if (art) Picture(scene, "Plate", &plate.transform(), "Game/name_plate", {}, {300, 64});
  Image& flag = Picture(scene, "Flag", &plate.transform(), art ? "Flags/SA" : "", {-112, 0}, {54, 36});
  flag.preserveAspect = true;
  view.flagImage = &flag;
  Text& name = Label(scene, "Name", &plate.transform(), {26, 0}, {200, 52}, "", 34, Color::FromHex(0xFFF4D6));
  view.playerName = &name;
  b.name = &name;

  GameObject& pass = Place(scene, "PassBanner", &badge.transform(), {0, -58}, {210, 80});
  CanvasGroup& passGroup = pass.AddComponent<CanvasGroup>();
  passGroup.alpha = 0;
  passGroup.blocksRaycasts = false;
  if (art) {
    Picture(scene, "Ribbon", &pass.transform(), "Game/pass", {}, {210, 80});
    Label(scene, "Text", &pass.transform(), {0, 3}, {150, 52}, "PASS", 38, Color::FromHex(0xFFF2CC));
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
Text& BuildCounter(Scene& scene, RectTransform* parent, Vector2 pos, bool art) {
  GameObject& chip = Place(scene, "TileCounter", parent, pos, {118, 64});
  if (art) Picture(scene, "Chip", &chip.transform(), "Game/counter", {}, {118, 64});
  return Label(scene, "Count", &chip.transform(), {18, 1}, {64, 50}, "7", 36, Color::FromHex(0xFFE08A));
}

// The hand anchor with slot 0 (left overflow), slots 1-7 and the right overflow slot.
void BuildSlots(Scene& scene, PlayerView& seat, RectTransform* seatRoot, float spacing) {
  GameObject& anchor = Place(scene, "Hand", seatRoot, {}, {spacing * 7, kRockHeight});
  seat.handAnchor = &anchor.transform();
  for (int k = 0; k <= PlayerView::kVisibleSlots + 1; ++k) {
    GameObject& slot = Place(scene, "Slot" + std::to_string(k), &anchor.transform(), {(k - 4) * spacing, 0}, {10, 10});
    seat.rocksPosition.emplace_back(&slot.transform());
  }
  seat.rockPositionController = &seatRoot->gameObject().AddComponent<RockPositionController>();
}

// A message bubble next to the badge; nothing feeds it in a game against the computer,
// but the seat carries one for messages from other players.
void BuildBubble(Scene& scene, PlayerView& seat, RectTransform* parent, Vector2 pos) {
  GameObject& bubble = Place(scene, "Bubble", parent, pos, {300, 90});
  SendTextView& send = bubble.AddComponent<SendTextView>();
  send.canvasGroup = &bubble.AddComponent<CanvasGroup>();
  send.canvasGroup->alpha = 0;
  send.canvasGroup->blocksRaycasts = false;
  GameObject& textObj = Place(scene, "Text", &bubble.transform(), {}, {300, 90});
  Picture(scene, "Plate", &textObj.transform(), "Game/name_plate", {}, {300, 90});
  send.text = &Label(scene, "Label", &textObj.transform(), {}, {260, 70}, "", 32);
  send.textObject = &textObj;
  textObj.SetActive(false);
  GameObject& emojiObj = Place(scene, "Emoji", &bubble.transform(), {}, {96, 96});
  send.emoji = &emojiObj.AddComponent<Image>();
  send.emoji->raycastTarget = false;
  send.emojiObject = &emojiObj;
  emojiObj.SetActive(false);
  seat.sendTextView = &send;
}

Button& BuildArrow(Scene& scene, RectTransform* parent, bool right, float x, bool art) {
  GameObject& arrow = Place(scene, right ? "RightArrow" : "LeftArrow", parent, {x, 0}, {84, 150});
  Image& image = arrow.AddComponent<Image>();
  if (art) image.sprite = Resources::LoadSprite("Game/arrow");
  if (!right) arrow.transform().localScale = Vector3(-1, 1, 1);
  Button& button = arrow.AddComponent<Button>();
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
  GameObject& seatObj = Place(scene, "ComputerSeat", root, FromTopLeft(700, kComputerHandY), {1242, 300});
  PlayerView& seat = seatObj.AddComponent<PlayerView>();
  seat.isMainPlayer = false;
  seat.rotation = 0;
  BuildSlots(scene, seat, &seatObj.transform(), kComputerSlotSpacing);

  // Badge at the top left; seat-local from the hand's centre at x 700.
  const Vector2 badgePos = FromTopLeft(135, 150) - FromTopLeft(700, kComputerHandY);
  BadgeParts badge = BuildBadge(scene, &seatObj.transform(), badgePos, {40, -134}, true, art);
  if (art) BuildBubble(scene, seat, badge.badge, {300, -150});
  return Seated(seat, badge, BuildCounter(scene, badge.badge, {110, 62}, art));
}

SeatPieces BuildSideSeat(Scene& scene, RectTransform* root, bool right, bool art) {
  // Tiles stand along the side of the field, turned towards its centre.
  const float x = right ? 1180 : 62;
  GameObject& seatObj = Place(scene, right ? "RightSeat" : "LeftSeat", root, FromTopLeft(x, kTableCentreY), {300, 1000});
  PlayerView& seat = seatObj.AddComponent<PlayerView>();
  seat.isMainPlayer = false;
  seat.rotation = right ? 90.f : -90.f;
  GameObject& turned = Place(scene, "Turned", &seatObj.transform(), {}, {1000, 300});
  turned.transform().localEulerAngles = Vector3(0, 0, seat.rotation);
  BuildSlots(scene, seat, &turned.transform(), kComputerSlotSpacing);
  BadgeParts badge = BuildBadge(scene, &seatObj.transform(), {0, 560}, {0, -134}, true, art);
  return Seated(seat, badge, BuildCounter(scene, badge.badge, {0, 110}, art));
}

SeatPieces BuildHumanSeat(Scene& scene, RectTransform* root, bool human, bool art) {
  GameObject& seatObj = Place(scene, "HumanSeat", root, FromTopLeft(621, kHumanHandY), {1242, 220});
  PlayerView& seat = seatObj.AddComponent<PlayerView>();
  seat.isMainPlayer = human;
  seat.rotation = 0;
  BuildSlots(scene, seat, &seatObj.transform(), kHumanSlotSpacing);

  // The badge sits in the band between the drop line and the hand.
  const Vector2 badgePos = FromTopLeft(120, kBadgeRowY) - FromTopLeft(621, kHumanHandY);
  BadgeParts badge = BuildBadge(scene, &seatObj.transform(), badgePos, {250, 0}, !human, art);
  badge.view->isMainPlayer = human;
  if (art) BuildBubble(scene, seat, badge.badge, {250, 110});
  const SeatPieces pieces = Seated(seat, badge, BuildCounter(scene, badge.badge, {490, 0}, art));
  if (!human) return pieces;

  const float arrowX = 3.5f * kHumanSlotSpacing + 78;
  Button& left = BuildArrow(scene, &seatObj.transform(), false, -arrowX, art);
  Button& right = BuildArrow(scene, &seatObj.transform(), true, arrowX, art);
  Ref<PlayerView> s(&seat);
  left.onClick.Subscribe(seat, [s] {
    if (s) s->OnLeftArrowButtonClick();
  });
  right.onClick.Subscribe(seat, [s] {
    if (s) s->OnRightArrowButtonClick();
  });
  seat.mainPlayerLeftArrow = &left;
  seat.mainPlayerRightArrow = &right;
  return pieces;
}

}  // namespace scenes::game_screen
