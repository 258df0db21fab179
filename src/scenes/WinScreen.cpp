// The win screen: a veil over the finished game with the win or the lose picture. Its
// manager books the game and hands over to the result screen (or the main menu).

#include "platform/tween.h"
#include "progression/IntroAnimation.h"
#include "progression/WinScreenManager.h"
#include "progression/WinScreenTriggerLoad.h"
#include "scenes/ResultScenes.h"
#include "scenes/ResultScreenKit.h"

using namespace engine;
using namespace scenes::result_kit;

namespace scenes {

namespace {

struct WinScreenTexts {
  static constexpr const char* winTitle = "VICTORY!";
  static constexpr const char* winLine = "You won the game";
  static constexpr const char* loseTitle = "DEFEAT";
  static constexpr const char* loseLine = "Your winning streak is in danger";
};

constexpr int kSortingOrder = 40;

// Title and line slide up and fade in under the picture.
void AnimateCaption(Text* title, Text* line, float at) {
  if (title) {
    title->transform().localScale = {1.35f, 1.35f, 1};
    title->color.a = 0;
    DOScale(title->transform(), 1, 0.35f).SetDelay(at).SetEase(Ease::OutBack);
    DOFade(*title, 1, 0.25f).SetDelay(at);
  }
  if (line) {
    line->color.a = 0;
    DOFade(*line, 1, 0.35f).SetDelay(at + 0.25f);
  }
}

// The big outlined title and the line under it, shared by both faces.
struct Caption {
  Text& title;
  Text& line;
};

Caption BuildCaption(Scene& scene, GameObject& root, const std::string& titleText, const std::string& lineText,
                     Color fill, Color outline) {
  LabelStyle big;
  big.size = 150;
  big.color = fill;
  big.outline = outline;
  big.outlineWidth = 8;
  Text& title = Label(scene, "Title", &root.transform(), {0, -290}, {1100, 200}, titleText, big);
  LabelStyle small;
  small.size = 60;
  small.bold = false;
  Text& line = Label(scene, "Line", &root.transform(), {0, -420}, {1000, 100}, lineText, small);
  return {title, line};
}

GameObject& BuildWinPicture(Scene& scene, RectTransform* parent) {
  GameObject& root = Place(scene, "Win picture", parent, {0, 40}, {1100, 1300});
  GameObject& rays = Place(scene, "Rays", &root.transform(), {0, 170}, {1100, 1100});
  Picture(rays, "rays");
  GameObject& trophy = Place(scene, "Trophy", &root.transform(), {0, 170}, {480, 524});
  Picture(trophy, "trophy");
  auto [title, line] = BuildCaption(scene, root, WinScreenTexts::winTitle, WinScreenTexts::winLine,
                                    Color::FromHex(0xFFE27A), Color::FromHex(0x6B3A06));

  Ref<RectTransform> raysRef(rays.transform()), trophyRef(trophy.transform());
  Ref<Text> titleRef(title), lineRef(line);
  root.AddComponent<IntroAnimation>().play = [raysRef, trophyRef, titleRef, lineRef](GameObject&) {
    if (RectTransform* r = raysRef.get()) {
      r->localScale = {0, 0, 1};
      DOScale(*r, 1, 0.6f).SetEase(Ease::OutBack);
      DOTween::To([raysRef] { return raysRef ? raysRef->localEulerAngles.z : 0.f; },
                  [raysRef](float z) { if (raysRef) raysRef->localEulerAngles.z = z; }, -360.f, 40)
          .SetTarget(*r)
          .SetEase(Ease::Linear)
          .SetLoops(-1);
    }
    if (RectTransform* t = trophyRef.get()) {
      t->localScale = {0, 0, 1};
      Sequence s = DOTween::Sequence();
      s.AppendInterval(0.15f);
      s.Append(DOScale(*t, 1, 0.55f).SetEase(Ease::OutBack, 2.2f));
      s.Append(DOPunchRotation(*t, Vector3(0, 0, 8), 0.6f, 6, 0.6f));
      s.SetTarget(*t);
    }
    AnimateCaption(titleRef.get(), lineRef.get(), 0.45f);
  };
  return root;
}

GameObject& BuildLosePicture(Scene& scene, RectTransform* parent) {
  GameObject& root = Place(scene, "Lose picture", parent, {0, 40}, {1100, 1300});
  GameObject& badge = Place(scene, "Cracked badge", &root.transform(), {0, 170}, {520, 520});
  Picture(badge, "cracked_badge");
  auto [title, line] = BuildCaption(scene, root, WinScreenTexts::loseTitle, WinScreenTexts::loseLine,
                                    Color::FromHex(0xFF8A8E), Color::FromHex(0x4A0A10));

  Ref<RectTransform> badgeRef(badge.transform());
  Ref<Text> titleRef(title), lineRef(line);
  root.AddComponent<IntroAnimation>().play = [badgeRef, titleRef, lineRef](GameObject&) {
    if (RectTransform* b = badgeRef.get()) {
      // The badge drops in, lands hard and trembles.
      b->anchoredPosition = {0, 700};
      Sequence s = DOTween::Sequence();
      s.Append(DOAnchorPosY(*b, 170, 0.5f).SetEase(Ease::OutBack, 1.2f));
      s.Append(DOShakeRotation(*b, 0.6f, 14, 14, 90, true));
      s.SetTarget(*b);
    }
    AnimateCaption(titleRef.get(), lineRef.get(), 0.5f);
  };
  return root;
}

}  // namespace

void BuildWinScreen(Scene& scene) {
  GameObject& root = Stretch(scene, "Win screen", nullptr);
  Canvas& canvas = root.AddComponent<Canvas>();
  canvas.sortingOrder = kSortingOrder;
  CanvasGroup& main = root.AddComponent<CanvasGroup>();
  Veil(scene, &root.transform(), 0.62f);

  // The animated object: its pictures animate in when the manager shows one of them.
  GameObject& animated = Stretch(scene, "Animated", &root.transform());
  GameObject& win = BuildWinPicture(scene, &animated.transform());
  GameObject& lose = BuildLosePicture(scene, &animated.transform());
  win.SetActive(false);
  lose.SetActive(false);

  WinScreenManager& manager = root.AddComponent<WinScreenManager>();
  manager.Main = main;
  manager.winScreen = &win;
  manager.looseScreen = &lose;
  animated.AddComponent<WinScreenTriggerLoad>().winScreenManager = manager;
}

}  // namespace scenes
