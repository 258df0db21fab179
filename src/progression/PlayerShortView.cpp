/*
 * Runs a spinner of shuffled opponent pictures in a seat's summary, and shows the seat's number
 * and tick. Start() must run before StartSpinner(), because it shuffles the pictures and builds
 * the two looping sequences that StartSpinner() restarts after a short wait. StopSpinner() pauses
 * them and puts the real avatar back in place of the moving images. As each image passes out at
 * the far end, GetIndex() gives it its next picture from the shuffled list.
 */
#include "progression/PlayerShortView.h"

#include <algorithm>
#include <utility>

#include "platform/localization.h"
#include "progression/OpponentsSprites.h"

using namespace engine;

void PlayerShortView::Start() {
  if (Button* b = avatarButton.get()) b->interactable = false;
  if (!avatar2) return;
  // The opponents' pictures in a random order: each keyed by a random number, then sorted.
  std::vector<std::pair<float, SpriteRef>> keyed;
  if (const OpponentsSprites* pictures = OpponentsSprites::Instance()) {
    for (const SpriteRef& s : pictures->emoopponents) keyed.emplace_back(Random::value(), s);
  }
  // The comparison looks at the random key alone, so pictures need no order of their own.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  opponentSprite.clear();
  for (auto& k : keyed) opponentSprite.push_back(std::move(k.second));
  BuildSpinners();
}

// Both images need all three heights, so without any one of them no sequence is built. The heights
// are read once here, before anything moves, and serve every later loop.
void PlayerShortView::BuildSpinners() {
  Image* a1 = avatar1.get();
  Image* a2 = avatar2.get();
  Image* far = avatarSpinnerImage3.get();
  if (!a1 || !a2 || !far) return;
  const float height2 = a2->transform().localPosition().y;
  const float height1 = a1->transform().localPosition().y;
  const float farHeight = far->transform().localPosition().y;
  // One duration serves all four moves, which keeps the two images in step: while one goes from
  // height1 to the far end, the other goes from height2 to height1. At 0.3 a loop lasts 0.6
  // seconds.
  const float d = Random::Range(0.25f, 0.35f);
  Ref<Image> r1(a1), r2(a2);

  spinner1Global = DOTween::Sequence();
  spinner1Global.Append(DOLocalMoveY(a1->transform(), farHeight, d));
  // The picture is swapped and the image moved back to height2 while it is disabled, so neither
  // the change nor the jump is seen.
  spinner1Global.AppendCallback(Bind(this, [r1, height2](PlayerShortView& self) {
    if (!r1) return;
    r1->SetEnabled(false);
    r1->sprite = self.GetIndex(r1->sprite, true);
    Vector3 p = r1->transform().localPosition();
    p.y = height2;
    r1->transform().SetLocalPosition(p);
    r1->SetEnabled(true);
  }));
  spinner1Global.Append(DOLocalMoveY(a1->transform(), height1, d));
  // Without SetAutoKill(false) a sequence could be dropped once finished; StartSpinner() and
  // StopSpinner() reuse these two for the component's whole life.
  spinner1Global.SetEase(Ease::Linear).SetLoops(-1).SetAutoKill(false).SetTarget(*this);

  spinner2Global = DOTween::Sequence();
  spinner2Global.Append(DOLocalMoveY(a2->transform(), height1, d));
  spinner2Global.Append(DOLocalMoveY(a2->transform(), farHeight, d));
  spinner2Global.AppendCallback(Bind(this, [r2, height2](PlayerShortView& self) {
    if (!r2) return;
    r2->SetEnabled(false);
    r2->sprite = self.GetIndex(r2->sprite, false);
    Vector3 p = r2->transform().localPosition();
    p.y = height2;
    r2->transform().SetLocalPosition(p);
    r2->SetEnabled(true);
  }));
  spinner2Global.SetEase(Ease::Linear).SetLoops(-1).SetAutoKill(false).SetTarget(*this);
}

void PlayerShortView::OnDestroy() {
  spinner1Global.Kill();
  spinner2Global.Kill();
}

void PlayerShortView::SetPlayerNumber(int number) {
  SetCheckbox(true);
  if (Text* t = playerNumberText.get()) {
    t->gameObject().SetActive(true);
    BindText(*t, LocalizedString("Game", "PlayerNumber").Arg("0", number));
  }
}

void PlayerShortView::ResetPlayerNumber() {
  SetCheckbox(false);
  if (Text* t = playerNumberText.get()) t->gameObject().SetActive(false);
}

void PlayerShortView::SetCheckbox(bool value) {
  isChoosed = value;
  if (Image* tick = checkBoxTickImage.get()) tick->SetEnabled(value);
}

void PlayerShortView::OnCheckBoxButtonClick() { CheckBoxClickEvent.Invoke(this); }

void PlayerShortView::StartSpinner() {
  Debug::LogDebug("StartSpinner");
  if (Image* a = avatar1.get()) a->SetEnabled(true);
  if (Image* a = avatar2.get()) a->SetEnabled(true);
  if (Button* b = avatarButton.get()) b->interactable = false;
  if (Image* a = avatarImage.get()) a->SetEnabled(false);
  // The random wait keeps seats that start together from spinning in unison.
  StartCoroutine(RestartSpinnersAfter(Random::Range(0.1f, 0.3f)));
}

Routine PlayerShortView::RestartSpinnersAfter(float delay) {
  co_await WaitForSeconds(delay);
  spinner1Global.Restart();
  spinner2Global.Restart();
}

void PlayerShortView::StopSpinner() {
  Debug::LogDebug("StopSpinner");
  spinner1Global.Pause();
  spinner2Global.Pause();
  if (Image* a = avatar1.get()) a->SetEnabled(false);
  if (Image* a = avatar2.get()) a->SetEnabled(false);
  if (Image* a = avatarImage.get()) a->SetEnabled(true);
}

// Steps by two so the images show different pictures: with five distinct ones, the first image
// goes 0, 2, 4, 0 and the second 1, 3, 1. A picture not in the list starts at the image's
// fallback, and a list of one gives that one to both.
SpriteRef PlayerShortView::GetIndex(const SpriteRef& currentAvatar, bool first) const {
  if (opponentSprite.empty()) return currentAvatar;
  const auto it = std::find(opponentSprite.begin(), opponentSprite.end(), currentAvatar);
  if (it != opponentSprite.end()) {
    const std::size_t k = static_cast<std::size_t>(it - opponentSprite.begin());
    if (k + 2 < opponentSprite.size()) return opponentSprite[k + 2];
  }
  const std::size_t fallback = first ? 0 : 1;
  return fallback < opponentSprite.size() ? opponentSprite[fallback] : opponentSprite[0];
}
