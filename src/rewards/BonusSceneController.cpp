/*
 * Supplies the coins and hearts reward scenes with what differs between them: the input type, the
 * kind of flight and its two end points. Each ReadInput copies the opener's data into input, which
 * the Amount and Credited overrides then read.
 */
#include "rewards/BonusSceneController.h"

#include "rewards/BonusHeartsSceneController.h"
#include "rewards/FlyCurrency.h"

using namespace engine;

namespace {
// An unset image gives null, so whoever uses an end point must allow for that.
RectTransform* TransformOf(const Ref<Image>& img) { return img ? &img->transform() : nullptr; }
}  // namespace

void BonusSceneController::ReadInput() {
  const auto* info = Info();
  // Without scene info there is no input to look for, and the amount stays 0.
  if (const BonusInput* in = info ? info->Input<BonusInput>() : nullptr) input = *in;
  else Debug::LogWarning("Bonus: opened without a BonusInput; nothing to award");
}
FlyCurrency& BonusSceneController::NewFlight() const { return FlyingCurrency::NewCoins(); }
RectTransform* BonusSceneController::FlyFrom() const { return TransformOf(coinsImage); }
RectTransform* BonusSceneController::FlyTo() const { return TransformOf(coinsViewImage); }

void BonusHeartsSceneController::ReadInput() {
  const auto* info = Info();
  if (const BonusHearts* in = info ? info->Input<BonusHearts>() : nullptr) input = *in;
  else Debug::LogWarning("BonusHeart: opened without a BonusHearts; nothing to award");
}
FlyCurrency& BonusHeartsSceneController::NewFlight() const { return FlyingCurrency::NewHearts(); }
RectTransform* BonusHeartsSceneController::FlyFrom() const { return TransformOf(heartsImage); }
RectTransform* BonusHeartsSceneController::FlyTo() const { return TransformOf(heartsViewImage); }
