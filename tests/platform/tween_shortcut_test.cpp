// Shortcut tweens on engine objects, driven by the headless engine's frames.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/tween.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Starts tweens on real transforms and components, lets the headless engine run for a while and
// reads the results back. The fixture loads one scene before a test body runs and keeps pointers
// to it and to a root that sits away from the origin. Tests hang new objects under that root,
// start a tween, move time on with Seconds, Frames or RunUntil, and then check values and tween
// state. Two of the tests walk a table that pairs a starter with a check or a reader, so a new
// shortcut needs just a new row.
class ShortcutTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    scene = &LoadScene("Tests/Tweens", [](Scene& s) {
      GameObject& root = s.CreateObject("Root");
      root.transform().anchoredPosition = {100, 100};
    });
    // The builder's own root is a local reference, so the member is filled here from the loaded
    // scene. front() relies on the builder having made at least one root object.
    root = &scene->rootObjects().front()->transform();
  }

  // A fresh object under the offset root, so world and local places differ.
  GameObject& Fresh() { return scene->CreateObject("Tile", root); }

  Scene* scene = nullptr;
  RectTransform* root = nullptr;
};

// World positions pass through the parent's transform and pick up float rounding, hence the
// tolerance. Values a tween writes straight into a field are compared exactly in the table below.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(ShortcutTest, EachShortcutReachesItsEndValue) {
  struct Case {
    std::string name;
    // Also does the setup a case needs, such as adding the component or giving the untouched axis
    // a value.
    std::function<void(GameObject&)> start;
    std::function<void(GameObject&)> check;
  };
  auto tr = [](GameObject& g) -> RectTransform& { return g.transform(); };
  // Single-axis cases leave a non-zero value on the other axis, so a shortcut that overwrote it
  // would show: DOMoveX must end at y 100, the root's offset, and DOLocalMoveX at y 7.
  // DOFillAmount aims at 2 and must stop at 1, the top of its range. DOLocalRotate must finish on
  // 270 as given, not on the equivalent -90.
  const std::vector<Case> cases = {
      {"DOMove", [&](GameObject& g) { DOMove(tr(g), {30, 40, 0}, 0.5f); },
       [&](GameObject& g) { ExpectNear(tr(g).position(), {30, 40, 0}); }},
      {"DOMoveX", [&](GameObject& g) { DOMoveX(tr(g), 30, 0.5f); },
       [&](GameObject& g) { ExpectNear(tr(g).position(), {30, 100, 0}); }},
      {"DOMoveY", [&](GameObject& g) { DOMoveY(tr(g), 30, 0.5f); },
       [&](GameObject& g) { ExpectNear(tr(g).position(), {100, 30, 0}); }},
      {"DOLocalMove", [&](GameObject& g) { DOLocalMove(tr(g), {10, 20, 0}, 0.5f); },
       [&](GameObject& g) { ExpectNear(tr(g).localPosition(), {10, 20, 0}); }},
      {"DOLocalMoveX", [&](GameObject& g) { tr(g).SetLocalPosition({0, 7, 0}); DOLocalMoveX(tr(g), -10, 0.5f); },
       [&](GameObject& g) { ExpectNear(tr(g).localPosition(), {-10, 7, 0}); }},
      {"DOLocalMoveY", [&](GameObject& g) { tr(g).SetLocalPosition({7, 0, 0}); DOLocalMoveY(tr(g), -10, 0.5f); },
       [&](GameObject& g) { ExpectNear(tr(g).localPosition(), {7, -10, 0}); }},
      {"DOAnchorPos", [&](GameObject& g) { DOAnchorPos(tr(g), {5, 6}, 0.5f); },
       [&](GameObject& g) { EXPECT_EQ(tr(g).anchoredPosition, (Vector2{5, 6})); }},
      {"DOAnchorPosX", [&](GameObject& g) { tr(g).anchoredPosition = {1, 2}; DOAnchorPosX(tr(g), 5, 0.5f); },
       [&](GameObject& g) { EXPECT_EQ(tr(g).anchoredPosition, (Vector2{5, 2})); }},
      {"DOAnchorPosY", [&](GameObject& g) { tr(g).anchoredPosition = {1, 2}; DOAnchorPosY(tr(g), 5, 0.5f); },
       [&](GameObject& g) { EXPECT_EQ(tr(g).anchoredPosition, (Vector2{1, 5})); }},
      {"DOSizeDelta", [&](GameObject& g) { DOSizeDelta(tr(g), {200, 300}, 0.5f); },
       [&](GameObject& g) { EXPECT_EQ(tr(g).sizeDelta, (Vector2{200, 300})); }},
      {"DOScale", [&](GameObject& g) { DOScale(tr(g), 2, 0.5f); },
       [&](GameObject& g) { EXPECT_EQ(tr(g).localScale, (Vector3{2, 2, 2})); }},
      {"DOScaleX", [&](GameObject& g) { DOScaleX(tr(g), 3, 0.5f); },
       [&](GameObject& g) { EXPECT_EQ(tr(g).localScale, (Vector3{3, 1, 1})); }},
      {"DOScaleY", [&](GameObject& g) { DOScaleY(tr(g), 3, 0.5f); },
       [&](GameObject& g) { EXPECT_EQ(tr(g).localScale, (Vector3{1, 3, 1})); }},
      {"DORotate", [&](GameObject& g) { DORotate(tr(g), {0, 0, 90}, 0.5f); },
       [&](GameObject& g) { EXPECT_NEAR(tr(g).worldRotationZ(), 90, 1e-3f); }},
      {"DOLocalRotate", [&](GameObject& g) { DOLocalRotate(tr(g), {0, 0, 270}, 0.5f); },
       [&](GameObject& g) { EXPECT_EQ(tr(g).localEulerAngles.z, 270); }},
      {"DOFade image", [&](GameObject& g) { DOFade(g.AddComponent<Image>(), 0.25f, 0.5f); },
       [&](GameObject& g) { EXPECT_EQ(g.GetComponent<Image>()->color, (Color{1, 1, 1, 0.25f})); }},
      {"DOFade group", [&](GameObject& g) { DOFade(g.AddComponent<CanvasGroup>(), 0, 0.5f); },
       [&](GameObject& g) { EXPECT_EQ(g.GetComponent<CanvasGroup>()->alpha, 0); }},
      {"DOFade audio", [&](GameObject& g) { DOFade(g.AddComponent<AudioSource>(), 0.5f, 0.5f); },
       [&](GameObject& g) { EXPECT_EQ(g.GetComponent<AudioSource>()->volume, 0.5f); }},
      {"DOColor", [&](GameObject& g) { DOColor(g.AddComponent<Image>(), Color{1, 0, 0, 0.5f}, 0.5f); },
       [&](GameObject& g) { EXPECT_EQ(g.GetComponent<Image>()->color, (Color{1, 0, 0, 0.5f})); }},
      {"DOFillAmount", [&](GameObject& g) { auto& i = g.AddComponent<Image>(); i.fillAmount = 0; DOFillAmount(i, 2, 0.5f); },
       [&](GameObject& g) { EXPECT_EQ(g.GetComponent<Image>()->fillAmount, 1); }},
      {"DOFontSize", [&](GameObject& g) { DOFontSize(g.AddComponent<Text>(), 64, 0.5f); },
       [&](GameObject& g) { EXPECT_EQ(g.GetComponent<Text>()->fontSize, 64); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& g = Fresh();
    c.start(g);
    // A little longer than the 0.5 second tweens, so the frame that ends them has run before the
    // check.
    Seconds(0.6f);
    c.check(g);
  }
  // Finished tweens must have removed themselves, although their objects are still in the scene.
  EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

TEST_F(ShortcutTest, RotationsTakeTheShortWayRound) {
  RectTransform& t = Fresh().transform();
  // From 350 to 30 the short way is 40 degrees up through 360; the long way would be 320 degrees
  // down. A quarter of the short way gives 350 + 10 = 360, of the long way 350 - 80 = 270.
  t.localEulerAngles = {0, 0, 350};
  DOLocalRotate(t, {0, 0, 30}, 1).SetEase(Ease::Linear);
  Seconds(0.25f);
  // Frames need not land exactly on 0.25 seconds. At 40 degrees a second, half a degree allows for
  // 0.0125 seconds.
  EXPECT_NEAR(t.localEulerAngles.z, 360, 0.5f);
  Seconds(0.8f);
  // The last write is the requested 30, not the 390 that the upward path leads to.
  EXPECT_EQ(t.localEulerAngles.z, 30);
}

TEST_F(ShortcutTest, ShakesAndPunchesSwingAndSettleBackAtTheStart) {
  struct Case {
    std::string name;
    // Returns the tween so that the loop can watch for its end.
    std::function<Tween(RectTransform&)> start;
    std::function<Vector3(RectTransform&)> read;
  };
  const std::vector<Case> cases = {
      {"DOShakePosition", [](RectTransform& t) { return DOShakePosition(t, 0.5f, 20.f); },
       [](RectTransform& t) { return t.localPosition(); }},
      {"DOShakeAnchorPos", [](RectTransform& t) { return DOShakeAnchorPos(t, 0.5f); },
       [](RectTransform& t) { return Vector3(t.anchoredPosition); }},
      {"DOShakeRotation", [](RectTransform& t) { return DOShakeRotation(t, 0.5f); },
       [](RectTransform& t) { return t.localEulerAngles; }},
      {"DOShakeScale", [](RectTransform& t) { return DOShakeScale(t, 0.5f, 0.5f); },
       [](RectTransform& t) { return t.localScale; }},
      {"DOPunchScale", [](RectTransform& t) { return DOPunchScale(t, {0.3f, 0.3f, 0}, 0.5f); },
       [](RectTransform& t) { return t.localScale; }},
      {"DOPunchPosition", [](RectTransform& t) { return DOPunchPosition(t, {0, 40, 0}, 0.5f); },
       [](RectTransform& t) { return t.localPosition(); }},
      {"DOPunchRotation", [](RectTransform& t) { return DOPunchRotation(t, {0, 0, 30}, 0.5f); },
       [](RectTransform& t) { return t.localEulerAngles; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform& t = Fresh().transform();
    // Away from zero, so that settling at the start differs from settling at the origin.
    t.anchoredPosition = {10, 20};
    const Vector3 start = c.read(t);
    Tween tw = c.start(t);
    float farthest = 0;
    // The condition doubles as a sampler: it records the widest swing so far and lets the run go
    // on while the tween is active.
    RunUntil([&] {
      farthest = std::max(farthest, Vector3::Distance(c.read(t), start));
      return !tw.IsActive();
    });
    // Small enough for the scale cases, which move by fractions, while still ruling out a tween
    // that does nothing.
    EXPECT_GT(farthest, 0.05f);
    ExpectNear(c.read(t), start);
  }
}

TEST_F(ShortcutTest, DestroyedTargetsEndTheirTweensQuietly) {
  GameObject& a = Fresh();
  GameObject& b = Fresh();
  bool completed = false;
  Tween alone = DOLocalMove(a.transform(), {500, 0, 0}, 1).OnComplete([&] { completed = true; });
  Sequence s = DOTween::Sequence();
  // The sequence is given no target itself, so it has to learn of the loss through the nested
  // scale tween.
  s.Append(DOScale(b.transform(), 2, 1)).AppendCallback([&] { completed = true; });
  // Lets both tweens get going, so the objects disappear in mid-flight.
  Frames(3);
  Object::Destroy(&a);
  Object::Destroy(&b);
  // Well past both one-second lengths: a surviving tween would have completed by now and set the
  // flag.
  Seconds(2);
  EXPECT_FALSE(alone.IsActive());
  EXPECT_FALSE(s.IsActive());
  EXPECT_FALSE(completed);
}

TEST_F(ShortcutTest, UnscaledTweensMoveWhileTheGameIsPaused) {
  RectTransform& scaled = Fresh().transform();
  RectTransform& real = Fresh().transform();
  Time::SetTimeScale(0);
  DOAnchorPosX(scaled, 100, 0.5f);
  // SetUpdate(true) puts this tween on unscaled time, the one difference between the two.
  DOAnchorPosX(real, 100, 0.5f).SetUpdate(true);
  Seconds(0.6f);
  // The time scale is global state, so it goes back to 1 before the results are checked.
  Time::SetTimeScale(1);
  EXPECT_EQ(scaled.anchoredPosition.x, 0);
  EXPECT_EQ(real.anchoredPosition.x, 100);
}

}  // namespace
