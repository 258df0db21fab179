/*
 * Builds the main menu's entrance as one sequence whose pieces are all inserted at time 0 and
 * staggered by their own delays. Pieces that are not wired are skipped. The block button is active
 * from before the first tween until the callback at the end.
 */
#include "menus/MainSceneAnimation.h"

#include "menus/MenuAnimation.h"

using namespace engine;

Sequence MainSceneAnimation::StartAnim() {
  MenuAnimation* animator = GetComponent<MenuAnimation>();
  if (!animator) animator = &gameObject().AddComponent<MenuAnimation>();
  menuAnimation = animator;
  if (GameObject* block = blockButton.get()) block->SetActive(true);

  Sequence s = DOTween::Sequence();
  // The piece's layout position is the target, so it is read before the piece jumps to its start
  // point. The coins, for example, wait 0.1 s, move for 0.2 s and arrive at 0.3 s.
  auto springIn = [&s](RectTransform* piece, RectTransform* from, float duration, float delay) {
    if (!piece) return;
    const Vector3 target = piece->position();
    if (from) piece->SetPosition(from->position());
    s.Insert(0, DOMove(*piece, target, duration).SetEase(Ease::OutBack, 1.2f).SetDelay(delay));
  };
  springIn(playSoloTransform.get(), playSoloStartTransform.get(), 0.35f, Random::Range(0.0f, 0.1f));
  springIn(coinsTransform.get(), coinsStartPosition.get(), 0.2f, 0.1f);
  if (RectTransform* t = logoTransform.get()) s.Insert(0, animator->PopUpShowAnimation(*t, 6, 0.2f));
  if (RectTransform* t = dominoesTransform.get()) s.Insert(0, animator->PopUpShowAnimation(*t, 8, 0.1f));
  if (RectTransform* t = EnteryTransform.get()) s.Insert(0, animator->PopUpShowAnimation(*t, 8, 0.1f));

  // The callback holds its own reference and looks the object up again, since it may be gone when
  // the sequence ends.
  Ref<GameObject> block = blockButton;
  s.AppendCallback([block] {
    if (GameObject* b = block.get()) b->SetActive(false);
  });
  s.SetTarget(*this);
  return s;
}
