/*
 * Puts a touch-blocking cover around the shared menu slides and adds an entrance of its own for
 * the solo play piece. The cover goes up before the shared animator builds its sequence.
 */
#include "progression/MenuAnimationroads.h"

#include "state/PrefsManager.h"

using namespace engine;

void MenuAnimationroads::ShowCover(bool shown) {
  if (GameObject* cover = blockButton.get()) cover->SetActive(shown);
}

Sequence MenuAnimationroads::ShowMenu(bool isTheSameLevel, float backgroundOpacity) {
  ShowCover(true);
  Sequence s = MenuAnimation::ShowMenu(isTheSameLevel, backgroundOpacity);
  // This runs when the slide is built, not when it ends. A LaunchCount of 1 leaves the cover up.
  if (PrefsManager::LaunchCount() > 1) ShowCover(false);
  return s;
}

Sequence MenuAnimationroads::HideMenu(bool isTheSameLevel, float backgroundOpacity) {
  ShowCover(true);
  return MenuAnimation::HideMenu(isTheSameLevel, backgroundOpacity);
}

Sequence MenuAnimationroads::StartAnim() {
  MenuAnimationroads& added = gameObject().AddComponent<MenuAnimationroads>();
  menuAnimation = added;
  ShowCover(false);
  Sequence s = DOTween::Sequence();
  RectTransform* piece = playSoloTransform.get();
  if (!piece) return s;
  // The resting place is read before the piece jumps to its start; read afterwards, the tween
  // would end where it began.
  const Vector3 target = piece->position();
  if (RectTransform* from = playSoloStartTransform.get()) piece->SetPosition(from->position());
  s.Insert(0, DOMove(*piece, target, 0.35f).SetEase(Ease::OutBack, 1.2f).SetDelay(Random::Range(0.0f, 0.1f)));
  s.SetTarget(*this);
  return s;
}
