// Images: native size, and the geometry backends draw for each image type.

#include <algorithm>
#include <cmath>

#include "platform/engine/render.h"
#include "platform/engine/ui.h"

namespace engine {

void Image::SetNativeSize() {
  if (!sprite) return;
  transform().sizeDelta = sprite->size();
}

namespace {

// Sprite rectangles are in texture pixels with y down; local space has y up.
struct Mapper {
  Rect dst;  // the local rectangle the whole sprite covers
  Rect src;  // the sprite in texture pixels
  float texW = 1, texH = 1;

  // Local point inside dst -> texture pixel.
  Vector2 ToPixel(Vector2 p) const {
    const float u = dst.width > 0 ? (p.x - dst.x) / dst.width : 0;
    const float v = dst.height > 0 ? (p.y - dst.y) / dst.height : 0;
    return {src.x + u * src.width, src.y + (1 - v) * src.height};
  }
  Rect SrcOf(Rect part) const {
    const Vector2 a = ToPixel({part.x, part.y + part.height});  // top-left
    const Vector2 b = ToPixel({part.x + part.width, part.y});   // bottom-right
    return {a.x, a.y, b.x - a.x, b.y - a.y};
  }
  Vector2 UV(Vector2 p) const {
    const Vector2 px = ToPixel(p);
    return {px.x / texW, px.y / texH};
  }
};

Rect Fit(Rect area, Vector2 size) {
  if (size.x <= 0 || size.y <= 0 || area.width <= 0 || area.height <= 0) return area;
  const float scale = std::min(area.width / size.x, area.height / size.y);
  const Vector2 s = size * scale;
  return {area.x + (area.width - s.x) / 2, area.y + (area.height - s.y) / 2, s.x, s.y};
}

void AddQuad(ImageGeometry& g, const Mapper& m, Rect part) {
  if (part.width <= 0 || part.height <= 0) return;
  g.quads.push_back({part, m.SrcOf(part)});
}

void Sliced(ImageGeometry& g, const Sprite& s, Rect r) {
  float l = s.borderLeft, rt = s.borderRight, b = s.borderBottom, t = s.borderTop;
  // Borders shrink together when the rectangle is smaller than they are.
  if (l + rt > r.width && l + rt > 0) { const float k = r.width / (l + rt); l *= k; rt *= k; }
  if (b + t > r.height && b + t > 0) { const float k = r.height / (b + t); b *= k; t *= k; }
  const float xs[4] = {r.x, r.x + l, r.x + r.width - rt, r.x + r.width};
  const float ys[4] = {r.y, r.y + b, r.y + r.height - t, r.y + r.height};
  // Source edges in texture pixels (y down): bottom border at the end of the sprite rect.
  const Rect sr = s.rect;
  const float sx[4] = {sr.x, sr.x + s.borderLeft, sr.x + sr.width - s.borderRight, sr.x + sr.width};
  const float sy[4] = {sr.y + sr.height, sr.y + sr.height - s.borderBottom, sr.y + s.borderTop, sr.y};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      const Rect dst{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      if (dst.width <= 0 || dst.height <= 0) continue;
      const Rect src{sx[i], sy[j + 1], sx[i + 1] - sx[i], sy[j] - sy[j + 1]};
      if (src.width <= 0 || src.height <= 0) continue;
      g.quads.push_back({dst, src});
    }
}

void Tiled(ImageGeometry& g, const Sprite& s, Rect r) {
  const Vector2 size = s.size();
  if (size.x <= 0 || size.y <= 0) return;
  // A guard against a tiny sprite over a huge rectangle.
  const float cols = std::ceil(r.width / size.x), rows = std::ceil(r.height / size.y);
  if (cols * rows > 4096) {
    g.quads.push_back({r, s.rect});
    return;
  }
  for (float y = r.y; y < r.y + r.height - 1e-4f; y += size.y)
    for (float x = r.x; x < r.x + r.width - 1e-4f; x += size.x) {
      const float w = std::min(size.x, r.x + r.width - x), h = std::min(size.y, r.y + r.height - y);
      // Tiles start at the bottom-left, so a cut tile shows the sprite's lower-left part.
      const Rect src{s.rect.x, s.rect.y + (size.y - h), w, h};
      g.quads.push_back({{x, y, w, h}, src});
    }
}

// Point where the ray from c at `deg` leaves the rectangle (c inside or on its edge).
Vector2 RayExit(Rect r, Vector2 c, float deg) {
  const float rad = deg * Mathf::Deg2Rad;
  const float dx = std::cos(rad), dy = std::sin(rad);
  float t = 1e30f;
  if (dx > 1e-6f) t = std::min(t, (r.x + r.width - c.x) / dx);
  if (dx < -1e-6f) t = std::min(t, (r.x - c.x) / dx);
  if (dy > 1e-6f) t = std::min(t, (r.y + r.height - c.y) / dy);
  if (dy < -1e-6f) t = std::min(t, (r.y - c.y) / dy);
  if (t > 1e29f) t = 0;
  return {c.x + dx * t, c.y + dy * t};
}

void Radial(ImageGeometry& g, const Mapper& m, Rect r, Image::FillMethod method, int origin, float amount, bool clockwise) {
  Vector2 c;
  float lo = 0, range = 360;  // angles from lo to lo + range, degrees, counter-clockwise
  const float cx = r.x + r.width / 2, cy = r.y + r.height / 2;
  origin = ((origin % 4) + 4) % 4;
  if (method == Image::FillMethod::Radial90) {
    range = 90;
    const Vector2 corners[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    const float los[4] = {0, -90, 180, 90};
    c = corners[origin];
    lo = los[origin];
  } else if (method == Image::FillMethod::Radial180) {
    range = 180;
    const Vector2 centres[4] = {{cx, r.y}, {r.x, cy}, {cx, r.y + r.height}, {r.x + r.width, cy}};
    const float los[4] = {0, -90, 180, 90};
    c = centres[origin];
    lo = los[origin];
  } else {
    c = {cx, cy};
    const float starts[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    lo = clockwise ? starts[origin] - 360 : starts[origin];
  }
  const float sweep = range * Mathf::Clamp01(amount);
  if (sweep <= 0) return;
  // Clockwise runs down from the top of the range (y up: clockwise lowers the angle).
  const float a0 = clockwise ? lo + range - sweep : lo;
  const float a1 = a0 + sweep;
  std::vector<float> angles{a0};
  // Corners inside the sweep make the outline's bends.
  const Vector2 corners[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
  for (const Vector2& k : corners) {
    const Vector2 d = k - c;
    if (std::fabs(d.x) < 1e-4f && std::fabs(d.y) < 1e-4f) continue;
    float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    while (a < a0) a += 360;
    while (a >= a0 + 360) a -= 360;
    if (a > a0 && a < a1) angles.push_back(a);
  }
  std::sort(angles.begin(), angles.end());
  angles.push_back(a1);
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    const Vector2 p0 = RayExit(r, c, angles[i]), p1 = RayExit(r, c, angles[i + 1]);
    g.triangles.push_back({c, m.UV(c)});
    g.triangles.push_back({p0, m.UV(p0)});
    g.triangles.push_back({p1, m.UV(p1)});
  }
}

}  // namespace

ImageGeometry BuildImageGeometry(const DrawItem& item) {
  ImageGeometry g;
  const Sprite* s = item.sprite;
  Rect r = item.rect;
  if (r.width <= 0 || r.height <= 0) return g;
  const bool fitted = s && item.image.preserveAspect &&
                      (item.image.type == Image::Type::Simple || item.image.type == Image::Type::Filled);
  if (fitted) r = Fit(r, s->size());
  Mapper m;
  m.dst = r;
  if (s) {
    m.src = s->rect;
    if (s->texture && s->texture->width > 0 && s->texture->height > 0) {
      m.texW = static_cast<float>(s->texture->width);
      m.texH = static_cast<float>(s->texture->height);
    }
  }
  const bool hasBorders = s && (s->borderLeft > 0 || s->borderRight > 0 || s->borderTop > 0 || s->borderBottom > 0);
  switch (item.image.type) {
    case Image::Type::Simple:
      AddQuad(g, m, r);
      break;
    case Image::Type::Sliced:
      if (hasBorders) Sliced(g, *s, r); else AddQuad(g, m, r);
      break;
    case Image::Type::Tiled:
      if (s) Tiled(g, *s, r); else AddQuad(g, m, r);
      break;
    case Image::Type::Filled: {
      const float amount = Mathf::Clamp01(item.image.fillAmount);
      if (amount <= 0) break;
      if (item.image.fillMethod == Image::FillMethod::Horizontal) {
        const float w = r.width * amount;
        AddQuad(g, m, {item.image.fillOrigin == 1 ? r.x + r.width - w : r.x, r.y, w, r.height});
      } else if (item.image.fillMethod == Image::FillMethod::Vertical) {
        const float h = r.height * amount;
        AddQuad(g, m, {r.x, item.image.fillOrigin == 1 ? r.y + r.height - h : r.y, r.width, h});
      } else if (amount >= 1) {
        AddQuad(g, m, r);
      } else {
        Radial(g, m, r, item.image.fillMethod, item.image.fillOrigin, amount, item.image.fillClockwise);
      }
      break;
    }
  }
  // Without a sprite there is nothing to sample.
  if (!s)
    for (auto& q : g.quads) q.src = {};
  return g;
}

}  // namespace engine
