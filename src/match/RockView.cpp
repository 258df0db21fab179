/*
 * Draws one domino tile from two stored pip counts. SetRockDotsNumber only records the counts;
 * ShowRockDots and TurnRock bring them onto the images, and SetTheme picks pictures by the same
 * counts. Set the numbers before calling these, and apply the theme again when they change.
 */
#include "match/RockView.h"

#include "rewards/ThemeView.h"

using namespace engine;

// Bit i stands for image i. Six lights everything but the centre image 3, and a blank or a number
// outside 1 to 6 gives an empty mask.
unsigned RockView::PipMask(int number) {
  // Images: 0 1 / 2 3 4 / 5 6 (first row, middle row, last row).
  switch (number) {
    case 1: return 1u << 3;
    case 2: return (1u << 1) | (1u << 5);
    case 3: return (1u << 1) | (1u << 3) | (1u << 5);
    case 4: return (1u << 0) | (1u << 1) | (1u << 5) | (1u << 6);
    case 5: return (1u << 0) | (1u << 1) | (1u << 3) | (1u << 5) | (1u << 6);
    case 6: return (1u << 0) | (1u << 1) | (1u << 2) | (1u << 4) | (1u << 5) | (1u << 6);
    default: return 0;
  }
}

// Taking a tile off the table leaves its layer alone, so the caller has to set a new one.
void RockView::SetIsOnTable(bool value) {
  isOnTable = value;
  if (value) SetLayer(RockLayer::Resting);
}

void RockView::SetRockDotsNumber(int upNumber, int downNumber) {
  topDotsCount = upNumber;
  bottomDotsCount = downNumber;
}

void RockView::ResetRock() {
  for (auto* list : {&upDots, &downDots})
    for (auto& dot : *list)
      if (dot) dot->gameObject().SetActive(false);
}

void RockView::ShowRockDots() {
  // SetDots only switches dots on; without this reset a half going from 6 to 2 would still show
  // six.
  ResetRock();
  SetDots(topDotsCount, upDots);
  SetDots(bottomDotsCount, downDots);
}

void RockView::SetDots(int number, std::vector<Ref<Image>>& dotsList) {
  if (frontImage) frontImage->gameObject().SetActive(true);
  if (backImage) backImage->gameObject().SetActive(false);
  const unsigned mask = PipMask(number);
  for (std::size_t i = 0; i < dotsList.size() && i < 7; ++i)
    if (dotsList[i] && (mask & (1u << i))) dotsList[i]->gameObject().SetActive(true);
}

void RockView::TurnRock() {
  if (!IsFaceUp()) {
    ShowRockDots();
    return;
  }
  if (frontImage) {
    frontImage->gameObject().SetActive(false);
    frontImage->transform().localScale = Vector3::one();
  }
  if (backImage) backImage->gameObject().SetActive(true);
}

Sequence RockView::MoveRock(Vector3 endPosition, float duration, float delay) {
  Sequence s = DOTween::Sequence();
  s.Append(DOLocalMove(transform(), endPosition, duration).SetEase(Ease::Linear).SetDelay(delay));
  return s;
}

void RockView::SetTheme(const ThemeView& theme) {
  if (frontImage) frontImage->sprite = theme.rockFrontSprite;
  if (backImage) backImage->sprite = theme.rockBackSprite;
  if (separatorImage) separatorImage->sprite = theme.rockSeparator;
  auto apply = [&](int number, std::vector<Ref<Image>>& dots) {
    if (number == 0) return;  // a blank half keeps its pictures
    // Stays null if the theme has no entry for this count, and the dots then lose their picture.
    SpriteRef picture;
    for (const BonesDotView& d : theme.boneDotViewList)
      if (d.dotCount == number) {
        picture = d.dotSprite;
        break;
      }
    for (auto& dot : dots) {
      if (!dot) continue;
      dot->sprite = picture;
      dot->transform().localScale = Vector3(theme.dotsScale, theme.dotsScale, 0);
    }
  };
  apply(topDotsCount, upDots);
  apply(bottomDotsCount, downDots);
  auto numeral = [&](int number, Ref<Image>& image) {
    if (!image) return;
    // A blank half never finds a numeral, so its image is hidden below.
    SpriteRef picture;
    for (const BonesDotView& d : theme.boneNumeralViewList)
      if (number != 0 && d.dotCount == number) picture = d.dotSprite;
    image->sprite = picture;
    image->gameObject().SetActive(picture != nullptr);
  };
  numeral(topDotsCount, upNumeral);
  numeral(bottomDotsCount, downNumeral);
}

void RockView::SetLayer(int sortingOrder) {
  if (canvas) canvas->sortingOrder = sortingOrder;
}

void RockView::SetPickable(bool pickable) {
  if (collider) collider->SetEnabled(pickable);
}
