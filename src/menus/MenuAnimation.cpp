/*
 * Builds the tween sequences that menus share. ShowMenu and HideMenu work on the component's own
 * objectList, the ObjectList methods on a list the caller passes, and both kinds slide pieces by
 * the offset between two marker transforms. Slide times are drawn at random for each piece, so the
 * pieces do not move in lockstep, and empty references are skipped. The pop methods change scale
 * instead of position and also serve the exit button.
 */
#include "menus/MenuAnimation.h"

#include <algorithm>

#include "audio/SoundResolver.h"

using namespace engine;

namespace {

// One uniform draw per piece and tween.
float Between(float lo, float hi) { return Random::Range(lo, hi); }

}  // namespace

// With either marker missing the offset is zero, so pieces animate on the spot. Markers at x = 0
// and x = 800 give an offset of 800 in x.
Vector3 MenuAnimation::SlideOffset() const {
  const RectTransform* a = startPosition.get();
  const RectTransform* b = finalPosition.get();
  if (!a || !b) return Vector3::zero();
  return b->position() - a->position();
}

Sequence MenuAnimation::ShowMenu(bool, float) {
  SoundResolver::Instance()->targetTime = 30;
  const Vector3 offset = SlideOffset() * (reversteObjectListDirection ? -1.0f : 1.0f);
  Sequence s = DOTween::Sequence();
  for (const auto& ref : objectList) {
    RectTransform* piece = ref.get();
    if (!piece) continue;
    // Whatever position the piece has now becomes its resting place, so this must be called while
    // the pieces are at rest; a piece caught in mid-slide would settle there.
    const Vector3 rest = piece->position();
    objectListFinishPositionList.push_back(rest);
    piece->SetPosition(rest - offset);
    // With the default 0.55 s a slide lasts 0.495 to 0.55 s after a delay of up to 0.11 s, so the
    // pieces are home within 0.66 s.
    const float duration = Between(0.9f * showAnimDuration, showAnimDuration);
    const float delay = Between(0, 0.2f * showAnimDuration);
    s.Insert(0, DOMove(*piece, rest, duration).SetEase(Ease::InOutBack, 1).SetDelay(delay));
  }
  // Appended rather than inserted, so the button pops only after the slowest piece has arrived.
  if (Button* exit = exitButton.get()) s.Append(PopUpShowAnimation(exit->transform(), 5.5f, 0));
  return s;
}

Sequence MenuAnimation::HideMenu(bool, float) {
  const Vector3 offset = SlideOffset();
  Sequence s = DOTween::Sequence();
  // Inserted at 0, so the button shrinks while the pieces slide out, not before them.
  if (Button* exit = exitButton.get()) s.Insert(0, PopUpHideAnimation(exit->transform()));
  for (auto it = objectList.rbegin(); it != objectList.rend(); ++it) {
    RectTransform* piece = it->get();
    if (!piece) continue;
    const float duration = Between(0.6f * hideAnimDuration, 0.9f * hideAnimDuration);
    const float delay = Between(0, 0.2f * hideAnimDuration);
    s.Insert(0, DOMove(*piece, piece->position() - offset, duration).SetEase(Ease::InOutBack, 0.8f).SetDelay(delay));
  }
  return s;
}

// The parameter d is a scale factor, not seconds: the four steps add up to 0.1 * d, so 5.5 gives
// 0.55 s after the delay. The object vanishes at once, even while the delay runs, then overshoots
// to 1.2, dips to 0.95, rises to 1.02 and settles at 1.
Sequence MenuAnimation::PopUpShowAnimation(RectTransform& t, float d, float delay) {
  t.localScale = Vector3::zero();
  Sequence s = DOTween::Sequence();
  if (delay > 0) s.AppendInterval(delay);
  s.Append(DOScale(t, Vector3(1.2f, 1.2f, 0), 0.037f * d).SetEase(Ease::OutSine));
  s.Append(DOScale(t, 0.95f, 0.027f * d));
  s.Append(DOScale(t, 1.02f, 0.018f * d));
  s.Append(DOScale(t, Vector3::one(), 0.018f * d).SetEase(Ease::OutSine));
  s.SetTarget(t);
  return s;
}

// Takes a fixed 0.4 s and leaves the object at scale 0, where it stays until something scales it
// up again.
Sequence MenuAnimation::PopUpHideAnimation(RectTransform& t) {
  Sequence s = DOTween::Sequence();
  s.Append(DOScale(t, Vector3(1.2f, 1.2f, 0), 0.2f));
  s.Append(DOScale(t, 0.0f, 0.2f));
  s.SetTarget(t);
  return s;
}

// Here p is the position to reach, not an offset, and the frame starts from wherever it stands.
Sequence MenuAnimation::BaseFrameShow(RectTransform& t, Vector3 p, float d, float delay, Ease ease) {
  Sequence s = DOTween::Sequence();
  s.Append(DOMove(t, p, d).SetEase(ease, 1.2f).SetDelay(delay));
  return s;
}

Sequence MenuAnimation::BaseFrameHide(RectTransform& t, Vector3 p, float d, float delay, Ease ease) {
  Sequence s = DOTween::Sequence();
  s.Append(DOMove(t, p, d).SetEase(ease, 1.1f).SetDelay(delay));
  return s;
}

// Puts pieces back at once, without a tween. The shorter list sets the limit, so before the first
// ShowMenu nothing moves.
void MenuAnimation::ResetObjectListPosition() {
  const size_t n = std::min(objectList.size(), objectListFinishPositionList.size());
  for (size_t i = 0; i < n; ++i)
    if (RectTransform* piece = objectList[i].get()) piece->SetPosition(objectListFinishPositionList[i]);
}

Sequence MenuAnimation::ObjectListShowFromStart(PieceList& list, RectTransform& a, RectTransform& b, bool reverse) {
  // This reverses the caller's own list, so a second call with reverse set restores the first
  // order. The three methods below do the same.
  if (reverse) std::reverse(list.begin(), list.end());
  const Vector3 offset = b.position() - a.position();
  Sequence s = DOTween::Sequence();
  for (const auto& ref : list) {
    RectTransform* piece = ref.get();
    if (!piece) continue;
    const Vector3 rest = piece->position();
    // The piece jumps back by the offset and slides home, so it ends where it was before the call.
    piece->SetPosition(rest - offset);
    const float duration = Between(0.9f * showAnimDuration, showAnimDuration);
    const float delay = Between(0.1f * showAnimDuration, 0.2f * showAnimDuration);
    s.Insert(0, DOMove(*piece, rest, duration).SetEase(Ease::InOutBack, 1).SetDelay(delay));
  }
  return s;
}

// Does not jump first: pieces are expected to wait on the start side and move on by the offset.
// Each further call shifts them by another offset.
Sequence MenuAnimation::ObjectListShow(PieceList& list, RectTransform& a, RectTransform& b, bool reverse) {
  if (reverse) std::reverse(list.begin(), list.end());
  const Vector3 offset = b.position() - a.position();
  Sequence s = DOTween::Sequence();
  for (const auto& ref : list) {
    RectTransform* piece = ref.get();
    if (!piece) continue;
    const float duration = Between(0.7f * showAnimDuration, showAnimDuration);
    const float delay = Between(0, 0.2f * showAnimDuration);
    s.Insert(0, DOMove(*piece, piece->position() + offset, duration).SetEase(Ease::InOutBack, 1).SetDelay(delay));
  }
  return s;
}

// Undoes the movement of ObjectListShow: the pieces go back by the offset, without a delay.
Sequence MenuAnimation::ObjectListHideFromStart(PieceList& list, RectTransform& a, RectTransform& b, bool reverse) {
  if (reverse) std::reverse(list.begin(), list.end());
  const Vector3 offset = b.position() - a.position();
  Sequence s = DOTween::Sequence();
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    RectTransform* piece = it->get();
    if (!piece) continue;
    const float duration = Between(0.6f * hideAnimDuration, 0.8f * hideAnimDuration);
    s.Insert(0, DOMove(*piece, piece->position() - offset, duration));
  }
  return s;
}

// Moves pieces onward by the offset, the same direction as ObjectListShow, so they leave on the
// far side instead of returning.
Sequence MenuAnimation::ObjectListHide(PieceList& list, RectTransform& a, RectTransform& b, bool reverse) {
  if (reverse) std::reverse(list.begin(), list.end());
  const Vector3 offset = b.position() - a.position();
  Sequence s = DOTween::Sequence();
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    RectTransform* piece = it->get();
    if (!piece) continue;
    const float duration = Between(0.6f * hideAnimDuration, 0.8f * hideAnimDuration);
    s.Insert(0, DOMove(*piece, piece->position() + offset, duration).SetEase(Ease::OutSine, 1));
  }
  return s;
}
