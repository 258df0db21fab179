/*
 * Animates the hint hand with coroutines that move, tint and scale one picture, and fades out the
 * separate pointing hand. An animated gesture first stops the running routine, switches the
 * picture on and then starts its own through Run, so a new gesture replaces the old one. The
 * loops, paths and from-to swipes also watch moveBetween: clearing it lets them fade out and
 * finish, while StopHand cuts them off and hides the picture. The four plain swipes ignore that
 * flag and repeat until stopped.
 */
#include "onboarding/SwipeHintImage.h"

#include <utility>

#include "onboarding/OnboardingStepsManager.h"
#include "onboarding/PointerHand.h"
#include "platform/tween.h"

using namespace engine;

void PointerHand::FadeOut() {
  if (PointerHand* p = Current.get())
    if (Image* hand = p->handImage.get()) OnboardingStepsManager::FadeDimmer(*hand, 0, 0.5f);
}

namespace {
constexpr float kFadeIn = 0.3f;
constexpr float kGrowSpan = 0.5f;
constexpr float kOneWayMove = 0.75f;
constexpr float kLoopMove = 1.f;
}  // namespace

void SwipeHintImage::Awake() {
  // A second hand logs the error but is still set up below; only the shared instance stays with
  // the first.
  if (instance && instance.get() != this) {
    Debug::LogError("hint error");
  } else {
    instance = this;
  }
  if (!myrect) myrect = &transform();
  if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
}

void SwipeHintImage::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

// Leaves moveBetween and the hand's last look as they are, so a gesture that needs the flag has to
// set it again.
void SwipeHintImage::Stop() {
  StopCoroutine(rotine);
  rotine = {};
  running_ = false;
}

void SwipeHintImage::ShowPicture() {
  if (Image* img = targetImgRect.get()) img->gameObject().SetActive(true);
}

void SwipeHintImage::Run(Routine r) {
  // On an inactive object nothing starts, and running_ keeps the false that Stop gave it.
  if (!gameObject().activeInHierarchy()) return;
  // Set before the start because a routine may end in its first stretch, as Path does with one
  // point; setting it afterwards would leave Animating true.
  running_ = true;
  rotine = StartCoroutine(std::move(r));
}

void SwipeHintImage::SetLook(Color c, float scale) {
  if (Image* img = targetImgRect.get()) {
    img->color = c;
    img->transform().localScale = {scale, scale, 1};
  }
}

Routine SwipeHintImage::FadeIn() {
  for (float t = 0; t < kFadeIn; t += Time::deltaTime()) {
    const float k = Mathf::Clamp01(t / kFadeIn);
    SetLook(Color::Lerp(clearcolor, whiteColor, k), Mathf::Lerp(0.5f, 1.f, k));
    co_await WaitFrames(1);
  }
  // The loop ends before k is sure to reach 1, so the final look is set exactly here.
  SetLook(whiteColor, 1);
}

Routine SwipeHintImage::FadeOutAndGrow() {
  for (float t = 0; t < kGrowSpan; t += Time::deltaTime()) {
    // The ramp is divided by 0.3 s although the loop lasts 0.5 s, so the hand is fully clear for
    // the last 0.2 s, a short pause between rounds.
    const float k = Mathf::Clamp01(t / kFadeIn);
    SetLook(Color::Lerp(whiteColor, clearcolor, k), Mathf::Lerp(1.f, 1.3f, k));
    co_await WaitFrames(1);
  }
}

Routine SwipeHintImage::FadeOut() {
  // Keeps the size the hand has now, so that only its colour changes.
  const float scale = targetImgRect ? targetImgRect->transform().localScale.x : 1.f;
  for (float t = 0; t < kFadeIn; t += Time::deltaTime()) {
    SetLook(Color::Lerp(whiteColor, clearcolor, Mathf::Clamp01(t / kFadeIn)), scale);
    co_await WaitFrames(1);
  }
  SetLook(clearcolor, scale);
}

// With watch set, clearing moveBetween ends the move where the hand is and records it in stopped_,
// which tells the calling loop to leave as well. Without watch the move runs to its end.
Routine SwipeHintImage::MoveAnchored(Vector2 from, Vector2 to, float duration, bool watch) {
  for (float t = 0; t < duration; t += Time::deltaTime()) {
    if (watch && !moveBetween) {
      stopped_ = true;
      co_return;
    }
    myrect->anchoredPosition = Vector2::Lerp(from, to, Mathf::Clamp01(t / duration));
    co_await WaitFrames(1);
  }
  myrect->anchoredPosition = to;
}

Routine SwipeHintImage::MoveWorld(Vector3 from, Vector3 to, float duration, bool watch) {
  for (float t = 0; t < duration; t += Time::deltaTime()) {
    if (watch && !moveBetween) {
      stopped_ = true;
      co_return;
    }
    myrect->SetPosition(Vector3::Lerp(from, to, Mathf::Clamp01(t / duration)));
    co_await WaitFrames(1);
  }
  myrect->SetPosition(to);
}

// Never ends by itself: a round takes about 0.3 + 0.75 + 0.5 = 1.55 s, and running_ stays true
// until Stop.
Routine SwipeHintImage::OneWay(Vector2 from, Vector2 to) {
  for (;;) {
    myrect->anchoredPosition = from;
    co_await FadeIn();
    co_await MoveAnchored(from, to, kOneWayMove, false);
    co_await FadeOutAndGrow();
  }
}

Routine SwipeHintImage::BackAndForth(Vector2 from, Vector2 to) {
  myrect->anchoredPosition = from;
  co_await FadeIn();
  // The flag is shared by the routines and may still be true from an earlier gesture, which would
  // skip the loop.
  stopped_ = false;
  while (moveBetween && !stopped_) {
    co_await MoveAnchored(from, to, kLoopMove, true);
    if (stopped_) break;
    co_await MoveAnchored(to, from, kLoopMove, true);
  }
  co_await FadeOut();
  running_ = false;
}

Routine SwipeHintImage::Path(std::vector<Vector2> points) {
  if (points.size() < 2) {
    Debug::LogWarning("SwipeHintImage: a path needs two points");
    running_ = false;
    co_return;
  }
  myrect->anchoredPosition = points.front();
  co_await FadeIn();
  stopped_ = false;
  // Each leg takes 0.75 s, so three points make a round of 1.5 s. After the last point the hand
  // jumps back to the first without a fade; a closed path has to repeat its first point at the
  // end.
  while (moveBetween && !stopped_)
    for (std::size_t i = 0; i + 1 < points.size() && !stopped_; ++i) co_await MoveAnchored(points[i], points[i + 1], kOneWayMove, true);
  co_await FadeOut();
  running_ = false;
}

// Empty Refs select the fixed positions. With Refs, the positions are read once a round, so an
// object that moves is followed from the next round on, and the routine ends when either is gone.
Routine SwipeHintImage::FromTo(Ref<RectTransform> a, Ref<RectTransform> b, Vector3 fixedA, Vector3 fixedB) {
  const bool follow = static_cast<bool>(a) || static_cast<bool>(b);
  for (;;) {
    Vector3 from = fixedA, to = fixedB;
    if (follow) {
      if (!a || !b) break;  // an object went away
      from = a->position();
      to = b->position();
    }
    myrect->SetPosition(from);
    // Clearing moveBetween in mid-move ends the move, lets the hand fade out and leaves here at
    // the start of the next round, when it is already clear.
    if (!moveBetween) break;
    stopped_ = false;
    for (float t = 0; t < kFadeIn && moveBetween; t += Time::deltaTime()) {
      const float k = Mathf::Clamp01(t / kFadeIn);
      SetLook(Color::Lerp(clearcolor, whiteColor, k), Mathf::Lerp(0.5f, 1.f, k));
      co_await WaitFrames(1);
    }
    if (moveBetween) co_await MoveWorld(from, to, kOneWayMove, true);
    co_await FadeOutAndGrow();
  }
  SetLook(clearcolor, 1);
  running_ = false;
}

// One flash takes about 1.15 s: the doubled time reaches full colour at 0.5 s, and the way back is
// clear at 0.5 s and waits 0.15 s more. The default 20 flashes last about 23 s.
Routine SwipeHintImage::Flash(int count) {
  for (int i = 0; i < count; ++i) {
    for (float t = 0; t < 0.5f; t += Time::deltaTime()) {
      SetLook(Color::Lerp(clearcolor, whiteColor, Mathf::Clamp01(2 * t)), 1);
      co_await WaitFrames(1);
    }
    for (float t = 0; t < 0.65f; t += Time::deltaTime()) {
      SetLook(Color::Lerp(whiteColor, clearcolor, Mathf::Clamp01(2 * t)), 1);
      co_await WaitFrames(1);
    }
  }
  SetLook(clearcolor, 1);
  running_ = false;
}

// The ranges are pairs, x the start and y the end: by default the hand goes from height -200 to
// 200, and SwipeDown swaps the two.
void SwipeHintImage::SwipeUp() {
  Stop();
  ShowPicture();
  Run(OneWay({0, moveYRange.x}, {0, moveYRange.y}));
}

void SwipeHintImage::SwipeDown() {
  Stop();
  ShowPicture();
  Run(OneWay({0, moveYRange.y}, {0, moveYRange.x}));
}

void SwipeHintImage::SwipeRight() {
  Stop();
  ShowPicture();
  Run(OneWay({moveXRange.x, 0}, {moveXRange.y, 0}));
}

void SwipeHintImage::SwipeLeft() {
  Stop();
  ShowPicture();
  Run(OneWay({moveXRange.y, 0}, {moveXRange.x, 0}));
}

void SwipeHintImage::SwipeLeftRight(float yPos) {
  Stop();
  ShowPicture();
  // Has to be true before Run, since the routine tests it ahead of its first move.
  moveBetween = true;
  Run(BackAndForth({moveXRange.y, yPos}, {moveXRange.x, yPos}));
}

void SwipeHintImage::SwipeBetweenPoints(std::vector<Vector2> points) {
  Stop();
  ShowPicture();
  moveBetween = true;
  Run(Path(std::move(points)));
}

void SwipeHintImage::SwipeFromTo(Vector3 posTarget1, Vector3 posTarget2) {
  Stop();
  ShowPicture();
  if (CanvasGroup* g = canvasGroup.get()) g->alpha = 1;
  moveBetween = true;
  Run(FromTo({}, {}, posTarget1, posTarget2));
}

void SwipeHintImage::SwipeFromToTransform(RectTransform& trans1, RectTransform& trans2) {
  Stop();
  ShowPicture();
  if (CanvasGroup* g = canvasGroup.get()) g->alpha = 1;
  moveBetween = true;
  Run(FromTo(&trans1, &trans2, {}, {}));
}

// Stops nothing: a move still running sets the position again on its next frame.
void SwipeHintImage::ResetHand() {
  myrect->anchoredPosition = {0, 0};
  SetLook(whiteColor, 1);
}

void SwipeHintImage::FlashHand(int countValue) {
  Stop();
  ShowPicture();
  myrect->anchoredPosition = {0, 0};
  // A count of zero or less leaves the picture on and still, with the look it had last.
  if (countValue > 0) Run(Flash(countValue));
}

void SwipeHintImage::FlashHandInSamePos(int countValue) {
  Stop();
  ShowPicture();
  if (countValue > 0) Run(Flash(countValue));
}

// Unlike the overload with a flash count, this leaves a running animation going, so it suits a
// hand that is at rest.
void SwipeHintImage::ChangeHandPos(Vector3 posTarget) {
  ShowPicture();
  myrect->SetPosition(posTarget);
}

void SwipeHintImage::ChangeHandPos(Vector3 posTarget, Vector2 offset) {
  ShowPicture();
  myrect->SetPosition({posTarget.x + offset.x, posTarget.y + offset.y, posTarget.z});
}

void SwipeHintImage::ChangeHandPosUI(Vector2 anchorPos) {
  ShowPicture();
  myrect->anchoredPosition = anchorPos;
}

void SwipeHintImage::ChangeHandPos(RectTransform& posTarget) {
  // The middle of the target's rectangle, taken to world space once.
  ShowPicture();
  const Vector2 middle = posTarget.TransformPoint(posTarget.rect().center());
  myrect->SetPosition({middle.x, middle.y, 0});
}

void SwipeHintImage::ChangeHandPos(Vector3 posTarget, int flashCounts) {
  Stop();
  ShowPicture();
  myrect->SetPosition(posTarget);
  if (flashCounts > 0) Run(Flash(flashCounts));
}

// Takes effect at once, without the fade that follows EndMovment.
void SwipeHintImage::StopHand() {
  Stop();
  moveBetween = false;
  if (Image* img = targetImgRect.get()) img->gameObject().SetActive(false);
}
