/*
 * Changes one component of a transform's placement and leaves the others as they are. Positions
 * are read whole, altered and written back through the transform's setters, while scale, size and
 * two of the angles are written straight to their fields.
 */
#include "kit/TransformUtils.h"

namespace ZelboHelpers {

using namespace engine;

void TransformUtils::SetPositionX(Transform& t, float x) { Vector3 p = t.position(); p.x = x; t.SetPosition(p); }
void TransformUtils::SetPositionY(Transform& t, float y) { Vector3 p = t.position(); p.y = y; t.SetPosition(p); }
void TransformUtils::SetPositionZ(Transform& t, float z) { Vector3 p = t.position(); p.z = z; t.SetPosition(p); }
// Measured from the parent: under an unrotated, unscaled parent at x 100, local x 50 is the same
// place as world x 150.
void TransformUtils::SetLocalPositionX(Transform& t, float x) { Vector3 p = t.localPosition(); p.x = x; t.SetLocalPosition(p); }
void TransformUtils::SetLocalPositionY(Transform& t, float y) { Vector3 p = t.localPosition(); p.y = y; t.SetLocalPosition(p); }
void TransformUtils::SetLocalPositionZ(Transform& t, float z) { Vector3 p = t.localPosition(); p.z = z; t.SetLocalPosition(p); }
// A 2D world turns only about the screen axis; the other two angles are the local ones.
void TransformUtils::SetEulerAnglesX(Transform& t, float x) { t.localEulerAngles.x = x; }
void TransformUtils::SetEulerAnglesY(Transform& t, float y) { t.localEulerAngles.y = y; }
void TransformUtils::SetEulerAnglesZ(Transform& t, float z) { t.SetWorldRotationZ(z); }
void TransformUtils::SetLocalScaleX(Transform& t, float x) { t.localScale.x = x; }
void TransformUtils::SetLocalScaleY(Transform& t, float y) { t.localScale.y = y; }
void TransformUtils::SetLocalScaleZ(Transform& t, float z) { t.localScale.z = z; }
void TransformUtils::SetWidth(RectTransform& rt, float width) { rt.sizeDelta.x = width; }
void TransformUtils::SetHeight(RectTransform& rt, float height) { rt.sizeDelta.y = height; }

void TransformUtils::SetPivot(RectTransform& rt, Vector2 pivot) {
  const Vector2 size = rt.rect().size();
  const Vector2 old = rt.pivot;
  rt.pivot = pivot;
  // Shifts the position by the distance the pivot moved inside the rectangle. Taking pivot x from
  // 0.5 to 0 on a width of 200 adds -200 * 0.5 = -100, which puts the position on the left edge.
  rt.anchoredPosition = rt.anchoredPosition + Vector2{-size.x * (old.x - pivot.x), -size.y * (old.y - pivot.y)};
}

}  // namespace ZelboHelpers
