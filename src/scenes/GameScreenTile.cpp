// The tile of the first theme: face and back, the separator, and seven pip places per half.

#include "match/RockView.h"
#include "scenes/GameScreen.h"
#include "scenes/GameScreenParts.h"

namespace scenes {

using namespace engine;
using namespace game_screen;

namespace {

// Pip places of one half, from its centre, in the order the tile lights them: first row
// left and right, middle row left, centre and right, last row left and right.
constexpr float kPipDx = 21, kPipDy = 23, kPipSize = 19;
// A half's numeral sits at its outer end, in the gap between the first row's two pips (the
// corners belong to the pips and the rounded edge).
constexpr float kNumeralDy = 31;
constexpr Vector2 kNumeralSize{12, 14};
const Vector2 kPipPlaces[7] = {{-kPipDx, kPipDy}, {kPipDx, kPipDy}, {-kPipDx, 0}, {0, 0},
                               {kPipDx, 0},       {-kPipDx, -kPipDy}, {kPipDx, -kPipDy}};

}  // namespace

GameObject& BuildGameRock(Scene& scene, RectTransform* parent, bool art) {
  using namespace GameScreenLayout;
  const Vector2 size{kRockWidth, kRockHeight};
  const kit::At middle = kit::Middle(size);
  GameObject& obj = kit::Place(scene, "Rock", parent, kit::Middle(parent), size);
  RockView& rock = obj.AddComponent<RockView>();
  rock.canvas = &obj.AddComponent<Canvas>();
  rock.canvas->overrideSorting = true;
  rock.canvas->sortingOrder = RockLayer::Resting;
  rock.collider = &obj.AddComponent<Collider2D>();
  if (!art) return obj;

  // The shadow moves with the tile, under whichever side shows.
  Image& shadow = kit::Picture(scene, "Shadow", &obj.transform(), middle.Offset(3, 5), size, "Tiles/Classic/back");
  shadow.color = Color(0, 0, 0, 0.3f);

  Image& front = kit::Picture(scene, "Front", &obj.transform(), middle, size, "Tiles/Classic/front");
  Image& back = kit::Picture(scene, "Back", &obj.transform(), middle, size, "Tiles/Classic/back");
  back.gameObject().SetActive(false);
  rock.frontImage = &front;
  rock.backImage = &back;
  rock.separatorImage = &kit::Picture(scene, "Separator", &front.transform(), middle,
                                      {kRockWidth * 0.8f, kRockWidth * 0.8f * 14.f / 100.f}, "Tiles/Classic/separator");

  const SpriteRef pip = Resources::LoadSprite("Tiles/Classic/pip");
  for (int half = 0; half < 2; ++half) {
    auto& list = half == 0 ? rock.upDots : rock.downDots;
    const float centreY = (half == 0 ? 1.f : -1.f) * kRockHeight / 4;
    for (int k = 0; k < 7; ++k) {
      GameObject& dot = kit::Place(scene, (half == 0 ? "Up" : "Down") + std::to_string(k), &front.transform(),
                                   middle.Offset(kPipPlaces[k].x, -(centreY + kPipPlaces[k].y)), {kPipSize, kPipSize});
      Image& image = dot.AddComponent<Image>();
      image.sprite = pip;
      image.raycastTarget = false;
      dot.SetActive(false);
      list.emplace_back(&image);
    }
    // Shown only by a theme with numerals; both stand upright, as a hand holds its tiles.
    GameObject& numeral = kit::Place(scene, half == 0 ? "UpNumeral" : "DownNumeral", &front.transform(),
                                     middle.Offset(0, -(centreY + (half == 0 ? kNumeralDy : -kNumeralDy))),
                                     kNumeralSize);
    Image& image = numeral.AddComponent<Image>();
    image.raycastTarget = false;
    numeral.SetActive(false);
    (half == 0 ? rock.upNumeral : rock.downNumeral) = &image;
  }
  return obj;
}

}  // namespace scenes
