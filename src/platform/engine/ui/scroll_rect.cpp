// Scroll views: drag the content, fling it with inertia, pull it back inside the view.

#include <cmath>

#include "platform/engine/time.h"
#include "platform/engine/ui.h"

namespace engine {

namespace {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * dt;
  const float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}

// How far the content follows a pull past its edge: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  const float sign = overStretching < 0 ? -1.f : 1.f;
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

float& Axis(Vector2& v, int i) { return i == 0 ? v.x : v.y; }
float Axis(const Vector2& v, int i) { return i == 0 ? v.x : v.y; }

}  // namespace

RectTransform* ScrollRect::View() const {
  RectTransform* v = viewport.get();
  return v ? v : &transform();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  const Rect r = View()->rect();
  return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  RectTransform* c = content.get();
  if (!c) return ViewBounds();
  // One matrix for the four corners: each inverse transform would walk the parents again.
  const Matrix2D toView = View()->worldToLocal();
  Vector2 corners[4];
  c->GetWorldCorners(corners);
  Bounds b{toView.MultiplyPoint(corners[0]), toView.MultiplyPoint(corners[0])};
  for (const Vector2& w : corners) {
    const Vector2 p = toView.MultiplyPoint(w);
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  // Content smaller than the view rests where its pivot puts it.
  const Bounds v = ViewBounds();
  for (int i = 0; i < 2; ++i) {
    const float excess = (Axis(v.max, i) - Axis(v.min, i)) - (Axis(b.max, i) - Axis(b.min, i));
    if (excess > 0) {
      Axis(b.min, i) -= excess * Axis(c->pivot, i);
      Axis(b.max, i) += excess * (1 - Axis(c->pivot, i));
    }
  }
  return b;
}

Vector2 ScrollRect::ContentOverflow() const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted || !content) return offset;
  const Bounds v = ViewBounds(), c = ContentBounds();
  const bool axes[2] = {horizontal, vertical};
  for (int i = 0; i < 2; ++i) {
    if (!axes[i]) continue;
    const float minOffset = Axis(v.min, i) - Axis(c.min, i);
    const float maxOffset = Axis(v.max, i) - Axis(c.max, i);
    if (minOffset < -0.001f) Axis(offset, i) = minOffset;
    else if (maxOffset > 0.001f) Axis(offset, i) = maxOffset;
  }
  return offset;
}

void ScrollRect::MoveContent(Vector2 viewDelta) {
  RectTransform* c = content.get();
  if (!c || viewDelta == Vector2{}) return;
  Vector2 d = View()->localToWorld().MultiplyVector(viewDelta);
  if (RectTransform* p = c->parent()) d = p->worldToLocal().MultiplyVector(d);
  c->anchoredPosition += d;
}

void ScrollRect::Clamp(bool elastic) {
  const Vector2 offset = ContentOverflow();
  if (offset == Vector2{}) return;
  if (!elastic) {
    MoveContent(offset);
    return;
  }
  const Bounds v = ViewBounds();
  Vector2 move;
  for (int i = 0; i < 2; ++i) {
    const float o = Axis(offset, i);
    if (o == 0) continue;
    Axis(move, i) = o + RubberDelta(-o, Axis(v.max, i) - Axis(v.min, i));
  }
  MoveContent(move);
}

Vector2 ScrollRect::normalizedPosition() const {
  Vector2 out;
  if (!content) return out;
  const Bounds v = ViewBounds(), c = ContentBounds();
  for (int i = 0; i < 2; ++i) {
    const float hidden = (Axis(c.max, i) - Axis(c.min, i)) - (Axis(v.max, i) - Axis(v.min, i));
    if (hidden <= 0.001f) Axis(out, i) = Axis(v.min, i) > Axis(c.min, i) ? 1.f : 0.f;
    else Axis(out, i) = (Axis(v.min, i) - Axis(c.min, i)) / hidden;
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  if (!content) return;
  const Bounds v = ViewBounds(), c = ContentBounds();
  Vector2 move;
  for (int i = 0; i < 2; ++i) {
    const float hidden = (Axis(c.max, i) - Axis(c.min, i)) - (Axis(v.max, i) - Axis(v.min, i));
    if (hidden <= 0.001f) continue;  // nothing to scroll on this axis
    const float target = Axis(v.min, i) - Axis(p, i) * hidden;
    Axis(move, i) = target - Axis(c.min, i);
  }
  MoveContent(move);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!content) return;
  dragging_ = true;
  velocity = {};
  // From where the finger went down, so the content stays under it past the drag threshold.
  pointerStart_ = View()->InverseTransformPoint(e.pressPosition);
  contentStart_ = ContentBounds().min;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !content) return;
  const Vector2 pointer = View()->InverseTransformPoint(e.position);
  Vector2 target = contentStart_ + (pointer - pointerStart_);
  const Vector2 now = ContentBounds().min;
  Vector2 move = target - now;
  if (!horizontal) move.x = 0;
  if (!vertical) move.y = 0;
  MoveContent(move);
  if (movementType != MovementType::Unrestricted) Clamp(movementType == MovementType::Elastic);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity = {};
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  const float dt = Time::unscaledDeltaTime();
  if (!dragging_ && dt > 0) {
    const Vector2 offset = ContentOverflow();
    Vector2 move;
    for (int i = 0; i < 2; ++i) {
      float& vel = Axis(velocity, i);
      if (movementType == MovementType::Elastic && Axis(offset, i) != 0) {
        Axis(move, i) = SmoothDamp(0, Axis(offset, i), vel, elasticity, dt);
        if (std::fabs(vel) < 1) vel = 0;
      } else if (inertia) {
        vel *= std::pow(decelerationRate, dt);
        if (std::fabs(vel) < 1) vel = 0;
        Axis(move, i) = vel * dt;
      } else {
        vel = 0;
      }
    }
    if (!horizontal) { move.x = 0; velocity.x = 0; }
    if (!vertical) { move.y = 0; velocity.y = 0; }
    MoveContent(move);
    if (movementType == MovementType::Clamped) {
      const Vector2 back = ContentOverflow();
      if (back.x != 0) velocity.x = 0;
      if (back.y != 0) velocity.y = 0;
      MoveContent(back);
    }
  }
  const Vector2 min = ContentBounds().min;
  if (dragging_ && inertia && dt > 0 && havePrev_) {
    const Vector2 fresh = (min - prevContentMin_) / dt;
    velocity = Vector2::Lerp(velocity, fresh, std::min(1.f, dt * 10));
  }
  if (havePrev_ && min != prevContentMin_) onValueChanged.Invoke(normalizedPosition());
  prevContentMin_ = min;
  havePrev_ = true;
}

}  // namespace engine
