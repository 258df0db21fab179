/*
 * Runs the advertisement overlay from fade-in to unload. Start shows the first slide and starts
 * Slideshow, while Update counts real time and calls Earn once the countdown ends. The back key,
 * and the close button once the reward is earned, lead to Leave, which fixes the outcome, fades
 * out, reports and unloads the scene. Report empties onFinished, so the presenter hears only the
 * first of Leave and OnDestroy.
 */
#include "online/HouseAdController.h"

#include <algorithm>
#include <cmath>

#include "platform/tween.h"

using namespace engine;
using engine::ads::PlaybackOutcome;

namespace {
constexpr float kFadeIn = 0.25f, kFadeOut = 0.2f;
constexpr float kSlideIn = 0.45f, kSlideOut = 0.35f;
}  // namespace

void HouseAdController::Awake() {
  if (!Current) Current = this;
}

float HouseAdController::remaining() const { return std::max(0.0f, duration - elapsed_); }

void HouseAdController::Start() {
  if (CanvasGroup* g = group.get()) {
    g->alpha = 0;
    DOFade(*g, 1, kFadeIn).SetUpdate(true);
  }
  if (Button* close = closeButton.get()) close->gameObject().SetActive(false);
  if (RectTransform* notice = rewardNotice.get()) notice->gameObject().SetActive(false);
  if (closeButton) closeButton->onClick.Subscribe(*this, &HouseAdController::OnCloseButtonClick);
  for (std::size_t i = 1; i < slides.size(); ++i)
    if (RectTransform* s = slides[i].get()) s->gameObject().SetActive(false);
  if (slides.size() > 1) StartCoroutine(Slideshow());
}

Routine HouseAdController::Slideshow() {
  // Each theme gets an equal share of the countdown; the last one stays for the close.
  const float hold = duration / static_cast<float>(slides.size()) - kSlideIn;
  for (std::size_t i = 0; i + 1 < slides.size(); ++i) {
    // With duration 6 and three slides the hold is 6 / 3 - 0.45 = 1.55 s; the floor of 0.1 s keeps
    // a short duration or many slides from giving no wait at all.
    co_await WaitForSecondsRealtime(std::max(0.1f, hold));
    RectTransform* out = slides[i].get();
    RectTransform* in = slides[i + 1].get();
    if (!out || !in) co_return;
    // Read before the card is moved, as the slide-in must end where the scene placed it.
    const Vector2 home = in->anchoredPosition;
    DOAnchorPosX(*out, home.x - slideTravel, kSlideOut).SetEase(Ease::InQuad).SetUpdate(true);
    in->gameObject().SetActive(true);
    in->anchoredPosition = {home.x + slideTravel, home.y};
    DOAnchorPosX(*in, home.x, kSlideIn).SetEase(Ease::OutBack, 1.1f).SetUpdate(true);
  }
}

void HouseAdController::Update() {
  elapsed_ += Time::unscaledDeltaTime();
  const float left = remaining();
  // Rounded up, so 5.2 s left shows 6 and 0 appears only at the end.
  if (Text* t = countdownText.get()) t->text = std::to_string(static_cast<int>(std::ceil(left)));
  if (Image* ring = countdownRing.get()) ring->fillAmount = duration > 0 ? left / duration : 0;
  if (Image* fill = progressFill.get()) fill->fillAmount = duration > 0 ? 1 - left / duration : 1;
  if (!earned_ && left <= 0) Earn();
  // The back key leaves at any time, the one way out before the reward is earned.
  if (Input::GetKeyDown(KeyCode::Escape)) Leave();
}

void HouseAdController::Earn() {
  earned_ = true;
  if (RectTransform* c = countdown.get()) c->gameObject().SetActive(false);
  if (Button* close = closeButton.get()) {
    close->gameObject().SetActive(true);
    close->transform().localScale = {0, 0, 1};
    DOScale(close->transform(), 1, 0.3f).SetEase(Ease::OutBack, 1.4f).SetUpdate(true);
  }
  if (RectTransform* notice = rewardNotice.get(); notice && kind == ads::AdKind::Rewarded) {
    notice->gameObject().SetActive(true);
    notice->localScale = {0.6f, 0.6f, 1};
    DOScale(*notice, 1, 0.35f).SetEase(Ease::OutBack, 1.6f).SetUpdate(true);
  }
}

void HouseAdController::OnCloseButtonClick() {
  if (earned_) Leave();
}

void HouseAdController::Leave() {
  // A second back key press during the fade must not start another one.
  if (leaving_) return;
  leaving_ = true;
  // Fixed before the fade, because Update keeps running and could still earn the reward during it;
  // the report must match the moment of leaving.
  const PlaybackOutcome outcome = earned_ ? PlaybackOutcome::Completed : PlaybackOutcome::ClosedEarly;
  auto close = Bind(this, [outcome](HouseAdController& self) {
    self.Report(outcome);
    SceneManager::UnloadSceneAsync(kScenePath);
  });
  if (CanvasGroup* g = group.get()) {
    g->blocksRaycasts = false;
    DOFade(*g, 0, kFadeOut).SetUpdate(true).OnComplete(close);
  } else {
    close();
  }
}

void HouseAdController::Report(PlaybackOutcome outcome) {
  if (!onFinished) return;
  // Moved out and cleared before the call, so OnDestroy, which follows the unload, finds nothing
  // left to report.
  auto done = std::move(onFinished);
  onFinished = nullptr;
  done(outcome);
}

void HouseAdController::OnDestroy() {
  // Unloaded before the player left it (a screen loaded in place of all): nothing earned.
  Report(PlaybackOutcome::ClosedEarly);
}
