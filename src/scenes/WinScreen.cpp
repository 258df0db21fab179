// The win screen: a veil over the finished game with the win or the lose picture. Its
// manager books the game and hands over to the result screen (or the main menu).

#include "online/PlayFabDataManager.h"
#include "platform/tween.h"
#include "progression/IntroAnimation.h"
#include "progression/WinScreenManager.h"
#include "progression/WinScreenTriggerLoad.h"
#include "scenes/ResultScenes.h"
#include "scenes/kit/ScreenKit.h"

using namespace engine;

namespace scenes {

namespace {

constexpr const char* kTable = "Results";
constexpr int kSortingOrder = 40;

// Places on the screen and inside the 1100 x 1300 picture, from their top left.
namespace WinScreenLayout {
constexpr Vector2 kPictureSize{1100, 1300};
constexpr kit::At kPicture{621, 1064};
constexpr kit::At kEmblem{550, 480};  // the trophy, its rays, or the cracked badge
constexpr kit::At kTitle{550, 940};
constexpr kit::At kLine{550, 1070};
}  // namespace WinScreenLayout
using namespace WinScreenLayout;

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

Caption BuildCaption(Scene& scene, GameObject& root, const char* titleEntry, const char* lineEntry, Color fill,
                     Color outline) {
  Text& title = kit::Label(scene, "Title", &root.transform(), kTitle, {1100, 200}, {kTable, titleEntry},
                           kit::Title().Size(150).Fill(fill).Outline(outline, 8));
  Text& line = kit::Label(scene, "Line", &root.transform(), kLine, {1000, 100}, {kTable, lineEntry},
                          kit::Body().Size(60).Fill(Color::white()));
  return {title, line};
}

GameObject& BuildWinPicture(Scene& scene, RectTransform* parent) {
  GameObject& root = kit::Place(scene, "Win picture", parent, kPicture, kPictureSize);
  GameObject& rays = kit::Place(scene, "Rays", &root.transform(), kEmblem, {1100, 1100});
  kit::Picture(rays, "Results/rays", kit::Fit::KeepAspect);
  GameObject& trophy = kit::Place(scene, "Trophy", &root.transform(), kEmblem, {480, 524});
  kit::Picture(trophy, "Results/trophy", kit::Fit::KeepAspect);
  auto [title, line] =
      BuildCaption(scene, root, "VictoryTitle", "VictoryLine", Color::FromHex(0xFFE27A), Color::FromHex(0x6B3A06));

  Ref<RectTransform> raysRef(rays.transform()), trophyRef(trophy.transform());
  Ref<Text> titleRef(title), lineRef(line);
  root.AddComponent<IntroAnimation>().play = [raysRef, trophyRef, titleRef, lineRef](GameObject&) {
    if (RectTransform* r = raysRef.get()) {
      r->localScale = {0, 0, 1};
      DOScale(*r, 1, 0.6f).SetEase(Ease::OutBack);
      DOTween::To(Bind(r, [](RectTransform& t) { return t.localEulerAngles.z; }),
                  Bind(r, [](RectTransform& t, float z) { t.localEulerAngles.z = z; }), -360.f, 40)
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
  GameObject& root = kit::Place(scene, "Lose picture", parent, kPicture, kPictureSize);
  GameObject& badge = kit::Place(scene, "Cracked badge", &root.transform(), kEmblem, {520, 520});
  kit::Picture(badge, "Results/cracked_badge", kit::Fit::KeepAspect);
  auto [title, line] =
      BuildCaption(scene, root, "DefeatTitle", "DefeatLine", Color::FromHex(0xFF8A8E), Color::FromHex(0x4A0A10));

  Ref<RectTransform> badgeRef(badge.transform());
  Ref<Text> titleRef(title), lineRef(line);
  const Vector2 rest = badge.transform().anchoredPosition;
  root.AddComponent<IntroAnimation>().play = [badgeRef, titleRef, lineRef, rest](GameObject&) {
    // A first loss has no streak to put in danger.
    const PlayFabDataManager* m = PlayFabDataManager::Current.get();
    const bool streak = m && m->playFabData.CurrentWinsNumber > 0;
    if (Text* l = lineRef.get())
      BindText(*l, streak ? LocalizedString(kTable, "DefeatLine") : LocalizedString("Outcome", "DefeatLineNoStreak"));
    if (RectTransform* b = badgeRef.get()) {
      // The badge drops in from above, lands hard and trembles.
      b->anchoredPosition = {rest.x, rest.y + 530};
      Sequence s = DOTween::Sequence();
      s.Append(DOAnchorPosY(*b, rest.y, 0.5f).SetEase(Ease::OutBack, 1.2f));
      s.Append(DOShakeRotation(*b, 0.6f, 14, 14, 90, true));
      s.SetTarget(*b);
    }
    AnimateCaption(titleRef.get(), lineRef.get(), 0.5f);
  };
  return root;
}

}  // namespace

void BuildWinScreen(Scene& scene) {
  GameObject& root = kit::Stretch(scene, "Win screen", nullptr);
  Canvas& canvas = root.AddComponent<Canvas>();
  canvas.sortingOrder = kSortingOrder;
  CanvasGroup& main = root.AddComponent<CanvasGroup>();
  kit::Veil(scene, &root.transform(), 0.62f);

  // The animated object: its pictures animate in when the manager shows one of them.
  GameObject& animated = kit::Stretch(scene, "Animated", &root.transform());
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
