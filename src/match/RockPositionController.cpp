/*
 * Spreads a hand evenly around x 0. Once Initialize has supplied two slots, their distance becomes
 * the step between tiles, whatever the tile's width.
 */
#include "match/RockPositionController.h"

#include <cmath>

#include "match/RockView.h"

using namespace engine;

void RockPositionController::Initialize(RectTransform* _firstPositionTransform, RectTransform* _secondPositionTransform) {
  firstPositionTransform = _firstPositionTransform;
  secondPositionTransform = _secondPositionTransform;
}

const std::vector<Vector3>& RockPositionController::GetRocksPositionList(int rockCount, const RockView& rock) {
  const RectTransform& t = rock.transform();
  width = t.rect().width * t.localScale.x;
  if (firstPositionTransform && secondPositionTransform)
    offset = std::fabs(secondPositionTransform->localPosition().x - firstPositionTransform->localPosition().x) - width;
  const float d = width + offset;
  const float start = rockCount % 2 == 0 ? d / 2 : 0;
  rocksPosition.clear();
  // With d 100, four tiles start at 50 - 200 = -150 and end at 150; three run from -100 to 100.
  int c = rockCount / -2;  // rounds towards zero
  for (int i = 0; i < rockCount; ++i, ++c) rocksPosition.emplace_back(start + c * d, 0, 0);
  return rocksPosition;
}
