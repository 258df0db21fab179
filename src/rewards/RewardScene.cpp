/*
 * Plays a reward's intro, starts the currency flight and leaves through a fade that ends in back
 * navigation. Start reads the input before it asks the subclass for the amount, label and flight.
 * The timer and a tap share one exit, which runs once.
 */
#include "rewards/RewardScene.h"

#include <string>

#include "rewards/FlyCurrency.h"

using namespace engine;

const ZelboHelpers::SceneInfo* RewardScene::Info() const {
  const auto* nav = navigationController.get();
  return nav && nav->CurrentScene ? nav->CurrentScene.get() : nullptr;
}

// Two linear half turns of 10 seconds make one turn in 20; ending at 360 degrees, where the ray
// began, keeps the endless loop free of a jump.
Tween RewardScene::Turn(Image& ray, float direction) {
  RectTransform& t = ray.transform();
  Sequence s = DOTween::Sequence();
  s.Append(DOLocalRotate(t, {0, 0, 180 * direction}, 10).SetEase(Ease::Linear));
  s.Append(DOLocalRotate(t, {0, 0, 360 * direction}, 10).SetEase(Ease::Linear));
  s.SetLoops(-1).SetTarget(ray);
  return s;
}

void RewardScene::Start() {
  ReadInput();
  Sequence intro = DOTween::Sequence();
  intro.AppendInterval(0.4f);
  if (Image* bg = background.get()) intro.Append(DOFade(*bg, 1, 0.5f));
  for (Image* ray : {shine1.get(), shine2.get()}) {
    if (!ray) continue;
    ray->transform().localScale = {0, 0, 1};
    intro.Join(DOScale(ray->transform(), 1.0f, 0.3f));
  }
  intro.SetTarget(*this);
  if (Image* ray = shine1.get()) shineTween = Turn(*ray, 1);
  if (Image* ray = shine2.get()) shine2Tween = Turn(*ray, -1);

  const int amount = Amount();
  if (Text* t = CountText()) t->text = "x" + std::to_string(amount);
  NewFlight().Fly(FlyFrom(), FlyTo(), amount, !Credited());
  Invoke("OnExitButtonClick", Bind(this, &RewardScene::OnExitButtonClick), kAutoClose);
}

void RewardScene::OnExitButtonClick() {
  // A second call during the fade would navigate back twice.
  if (closing_) return;
  closing_ = true;
  CancelInvoke("OnExitButtonClick");
  Sequence out = DOTween::Sequence();
  out.AppendInterval(0.1f);
  bool first = true;
  for (Image* ray : {shine1.get(), shine2.get()}) {
    if (!ray) continue;
    Tween shrink = DOScale(ray->transform(), 0.0f, 0.2f);
    // The first piece present waits out the 0.1 second pause and the others join it, so they
    // shrink and fade together whichever are missing.
    first ? (void)out.Append(shrink) : (void)out.Join(shrink);
    first = false;
  }
  if (Image* bg = background.get()) first ? (void)out.Append(DOFade(*bg, 0, 0.3f)) : (void)out.Join(DOFade(*bg, 0, 0.3f));
  out.SetTarget(*this);
  out.OnComplete(Bind(this, [](RewardScene& self) {
    if (auto* nav = self.navigationController.get()) nav->NavigateBack(nullptr, -1, std::any(true));
  }));
}
