#include "localization/RaysRotator.h"

using namespace engine;

void RaysRotator::StartRotating() {
  RectTransform* rays = raysImage.get();
  if (!rays) return;
  turning_.Kill();
  rays->localEulerAngles.z = 0;
  Ref<RectTransform> target(rays);
  // By the angle itself, so a full turn is a full turn and not the shortest way round.
  turning_ = DOTween::To([target] { return target ? target->localEulerAngles.z : 0.f; },
                         [target](float z) { if (RectTransform* r = target.get()) r->localEulerAngles.z = z; },
                         -360.f, 60.f)
                 .SetEase(Ease::Linear)
                 .SetLoops(-1, LoopType::Restart)
                 .SetTarget(*rays);
}
