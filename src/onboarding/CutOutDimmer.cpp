#include "onboarding/CutOutDimmer.h"

#include <algorithm>

using namespace engine;

void CutOutDimmer::LateUpdate() { Follow(); }

void CutOutDimmer::Follow() {
  Image* h = hole.get();
  if (!h) return;
  RectTransform& t = transform();
  if (RectTransform* aim = target.get()) {
    const Vector3 w = aim->position();
    t.SetPosition({w.x + targetOffset.x, w.y + targetOffset.y, 0});
  }
  const Vector2 c = t.anchoredPosition;
  const Vector2 half = t.sizeDelta * 0.5f;
  const float left = c.x - half.x, right = c.x + half.x, bottom = c.y - half.y, top = c.y + half.y;
  // Pieces in the parent's space, placed from their centres; the hole piece's own space is
  // not used, so they never overlap it and the dark stays even.
  auto place = [&](Image* piece, float x0, float y0, float x1, float y1) {
    if (!piece) return;
    RectTransform& p = piece->transform();
    p.anchoredPosition = Vector2((x0 + x1) * 0.5f, (y0 + y1) * 0.5f) - c;
    p.sizeDelta = Vector2(std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
    piece->color = h->color;
  };
  place(sides[0].get(), -screenHalf.x, top, screenHalf.x, screenHalf.y);
  place(sides[1].get(), -screenHalf.x, -screenHalf.y, screenHalf.x, bottom);
  place(sides[2].get(), -screenHalf.x, bottom, left, top);
  place(sides[3].get(), right, bottom, screenHalf.x, top);
}
