#include "platform/sdl/Drawer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace engine::sdl {

namespace {

constexpr long long kKeepLabelFrames = 120;
constexpr float kRadToDeg = 57.2957795f;

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.f)); }

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Matrix2D's own helpers live in the engine core; the few needed here are local so the
// backend draws from plain values.
float MaxAxisScale(const Matrix2D& m) {
  return std::max(Length(m.MultiplyVector({1, 0})), Length(m.MultiplyVector({0, 1})));
}

SDL_Rect SpriteSource(const Sprite& s, const CachedTexture& t) {
  const float k = t.texelScale;
  SDL_Rect r;
  r.x = static_cast<int>(std::lround(s.rect.x * k));
  r.y = static_cast<int>(std::lround(s.rect.y * k));
  r.w = static_cast<int>(std::lround(s.rect.width * k));
  r.h = static_cast<int>(std::lround(s.rect.height * k));
  if (r.w <= 0 || r.h <= 0) r = {0, 0, t.width, t.height};
  r.x = std::clamp(r.x, 0, std::max(0, t.width - 1));
  r.y = std::clamp(r.y, 0, std::max(0, t.height - 1));
  r.w = std::min(r.w, t.width - r.x);
  r.h = std::min(r.h, t.height - r.y);
  return r;
}

Rect FitAspect(const Rect& rect, float aspect) {
  if (!(aspect > 0) || rect.width <= 0 || rect.height <= 0) return rect;
  Rect r = rect;
  if (rect.width / rect.height > aspect) {
    r.width = rect.height * aspect;
    r.x = rect.x + (rect.width - r.width) * 0.5f;
  } else {
    r.height = rect.width / aspect;
    r.y = rect.y + (rect.height - r.height) * 0.5f;
  }
  return r;
}

}  // namespace

CanvasMapping CanvasMapping::Letterbox(Vector2 reference, int w, int h) {
  CanvasMapping m;
  m.reference = reference;
  if (reference.x <= 0 || reference.y <= 0 || w <= 0 || h <= 0) return m;
  m.scale = std::min(static_cast<float>(w) / reference.x, static_cast<float>(h) / reference.y);
  m.offsetX = (static_cast<float>(w) - reference.x * m.scale) * 0.5f;
  m.offsetY = (static_cast<float>(h) - reference.y * m.scale) * 0.5f;
  return m;
}

Vector2 CanvasMapping::ToCanvas(float px, float py) const {
  if (scale <= 0) return {};
  return {(px - offsetX) / scale - reference.x * 0.5f, reference.y * 0.5f - (py - offsetY) / scale};
}

Drawer::Drawer(SDL_Renderer* renderer, TextRenderer& text) : renderer_(renderer), text_(text), textures_(renderer) {}

Drawer::~Drawer() { ClearCaches(); }

void Drawer::ClearCaches() {
  for (auto& [key, l] : labels_) {
    if (l.fill) SDL_DestroyTexture(l.fill);
    if (l.outline) SDL_DestroyTexture(l.outline);
  }
  labels_.clear();
  textures_.Clear();
}

void Drawer::Draw(const FrameSnapshot& frame, const CanvasMapping& mapping) {
  const SDL_Rect area{static_cast<int>(std::lround(mapping.offsetX)), static_cast<int>(std::lround(mapping.offsetY)),
                      static_cast<int>(std::lround(mapping.reference.x * mapping.scale)),
                      static_cast<int>(std::lround(mapping.reference.y * mapping.scale))};
  SDL_RenderSetClipRect(renderer_, &area);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, ToByte(frame.clearColor.r), ToByte(frame.clearColor.g), ToByte(frame.clearColor.b), 255);
  SDL_RenderFillRect(renderer_, &area);
  const Matrix2D toPixels = mapping.ToPixels();
  for (const FrameItem& item : frame.items) {
    if (item.color.a <= 0.5f / 255.f) continue;
    if (item.kind == DrawItem::Kind::Image)
      DrawImage(item, toPixels);
    else
      DrawText(item, toPixels);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  textures_.EndFrame();
  EvictLabels();
  ++frame_;
}

void Drawer::DrawPiece(SDL_Texture* tex, const SDL_Rect& src, const Rect& local, const Matrix2D& m, Color c) {
  if (!tex || src.w <= 0 || src.h <= 0 || local.width <= 0 || local.height <= 0) return;
  const Vector2 center = m.MultiplyPoint(local.center());
  const Vector2 ex = m.MultiplyVector({1, 0});
  const Vector2 ey = m.MultiplyVector({0, 1});
  const float sx = Length(ex), sy = Length(ey);
  if (sx <= 0 || sy <= 0) return;
  // Pixel space has y down: an unmirrored placement has a negative determinant there.
  const bool mirrored = ex.x * ey.y - ex.y * ey.x > 0;
  float angle = std::atan2(ex.y, ex.x) * kRadToDeg;
  SDL_FRect dst{0, 0, local.width * sx, local.height * sy};
  const bool upright = std::fabs(angle) < 0.01f && !mirrored;
  if (upright) {
    // Snap to whole pixels when drawn at the texture's own size, so pictures and labels
    // stay sharp.
    if (std::fabs(dst.w - static_cast<float>(src.w)) < 0.75f) dst.w = static_cast<float>(src.w);
    if (std::fabs(dst.h - static_cast<float>(src.h)) < 0.75f) dst.h = static_cast<float>(src.h);
    dst.x = std::round(center.x - dst.w * 0.5f);
    dst.y = std::round(center.y - dst.h * 0.5f);
  } else {
    dst.x = center.x - dst.w * 0.5f;
    dst.y = center.y - dst.h * 0.5f;
  }
  SDL_SetTextureColorMod(tex, ToByte(c.r), ToByte(c.g), ToByte(c.b));
  SDL_SetTextureAlphaMod(tex, ToByte(c.a));
  if (upright)
    SDL_RenderCopyF(renderer_, tex, &src, &dst);
  else
    SDL_RenderCopyExF(renderer_, tex, &src, &dst, angle, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void Drawer::DrawImage(const FrameItem& item, const Matrix2D& toPixels) {
  const Matrix2D m = toPixels * item.world;
  Rect rect = item.rect;
  if (rect.width <= 0 || rect.height <= 0) return;

  CachedTexture tex;
  SDL_Rect src;
  const bool plain = !item.sprite || !item.sprite->texture;
  const bool sliced = !plain && (item.imageType == Image::Type::Sliced || item.imageType == Image::Type::Tiled);
  if (plain) {
    tex = textures_.White();
    src = {0, 0, tex.width, tex.height};
  } else {
    const Sprite& s = *item.sprite;
    const Vector2 spriteSize = s.rect.width > 0 ? s.size() : Vector2(static_cast<float>(s.texture->width), static_cast<float>(s.texture->height));
    if (item.preserveAspect && !sliced && spriteSize.y > 0) rect = FitAspect(rect, spriteSize.x / spriteSize.y);
    float scale = MaxAxisScale(m);
    if (!sliced && spriteSize.x > 0 && spriteSize.y > 0) {
      const Vector2 ex = m.MultiplyVector({1, 0}), ey = m.MultiplyVector({0, 1});
      scale = std::max(rect.width * Length(ex) / spriteSize.x, rect.height * Length(ey) / spriteSize.y);
    }
    tex = textures_.Get(s.texture, scale);
    if (!tex.texture) return;
    src = SpriteSource(s, tex);
  }
  const Color c = item.color;

  if (sliced) {
    const Sprite& s = *item.sprite;
    const float k = tex.texelScale;
    float l = s.borderLeft, r = s.borderRight, b = s.borderBottom, t = s.borderTop;
    if (l + r > rect.width && l + r > 0) {
      const float f = rect.width / (l + r);
      l *= f, r *= f;
    }
    if (b + t > rect.height && b + t > 0) {
      const float f = rect.height / (b + t);
      b *= f, t *= f;
    }
    // Column and row edges, in local units (y up) and in texture pixels (y down).
    const float lx[4] = {rect.x, rect.x + l, rect.x + rect.width - r, rect.x + rect.width};
    const float ly[4] = {rect.y + rect.height, rect.y + rect.height - t, rect.y + b, rect.y};
    const int sxe[4] = {src.x, src.x + static_cast<int>(std::lround(s.borderLeft * k)),
                        src.x + src.w - static_cast<int>(std::lround(s.borderRight * k)), src.x + src.w};
    const int sye[4] = {src.y, src.y + static_cast<int>(std::lround(s.borderTop * k)),
                        src.y + src.h - static_cast<int>(std::lround(s.borderBottom * k)), src.y + src.h};
    const bool tiled = item.imageType == Image::Type::Tiled;
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        const SDL_Rect ps{sxe[col], sye[row], sxe[col + 1] - sxe[col], sye[row + 1] - sye[row]};
        const Rect pl{lx[col], ly[row + 1], lx[col + 1] - lx[col], ly[row] - ly[row + 1]};
        if (tiled && row == 1 && col == 1 && ps.w > 0 && ps.h > 0) {
          // The centre repeats at the sprite's own size; the last tiles are cut short.
          const float tw = ps.w / k, th = ps.h / k;
          for (float y = pl.y + pl.height; y > pl.y + 0.01f; y -= th) {
            const float h = std::min(th, y - pl.y);
            for (float x = pl.x; x < pl.x + pl.width - 0.01f; x += tw) {
              const float w = std::min(tw, pl.x + pl.width - x);
              const SDL_Rect cut{ps.x, ps.y, std::max(1, static_cast<int>(std::lround(w * k))),
                                 std::max(1, static_cast<int>(std::lround(h * k)))};
              DrawPiece(tex.texture, cut, Rect{x, y - h, w, h}, m, c);
            }
          }
          continue;
        }
        DrawPiece(tex.texture, ps, pl, m, c);
      }
    }
    return;
  }

  if (item.imageType == Image::Type::Filled) {
    const float amount = Mathf::Clamp01(item.fillAmount);
    if (amount <= 0) return;
    if (item.fillMethod == Image::FillMethod::Horizontal || item.fillMethod == Image::FillMethod::Vertical) {
      Rect l = rect;
      SDL_Rect s = src;
      const bool horizontal = item.fillMethod == Image::FillMethod::Horizontal;
      const bool fromFar = item.fillOrigin == 1;  // right, or top
      if (horizontal) {
        l.width = rect.width * amount;
        const int sw = plain ? s.w : std::max(1, static_cast<int>(std::lround(src.w * amount)));
        if (fromFar) {
          l.x = rect.x + rect.width - l.width;
          if (!plain) s.x = src.x + src.w - sw;
        }
        s.w = sw;
      } else {
        l.height = rect.height * amount;
        const int sh = plain ? s.h : std::max(1, static_cast<int>(std::lround(src.h * amount)));
        if (fromFar) {
          l.y = rect.y + rect.height - l.height;  // top part; rows start at the top already
        } else if (!plain) {
          s.y = src.y + src.h - sh;  // bottom part of the picture
        }
        s.h = sh;
      }
      DrawPiece(tex.texture, s, l, m, c);
      return;
    }
    if (amount < 1) {
      DrawRadial(item, tex, src, rect, m);
      return;
    }
  }
  DrawPiece(tex.texture, src, rect, m, c);
}

void Drawer::DrawRadial(const FrameItem& item, const CachedTexture& tex, const SDL_Rect& src, const Rect& local,
                        const Matrix2D& m) {
  // Worked in the rectangle's unit square, as the fill amount is a share of the sweep there.
  const float amount = Mathf::Clamp01(item.fillAmount);
  Vector2 pivot{0.5f, 0.5f};
  float start = 0, range = 360;
  const int o = ((item.fillOrigin % 4) + 4) % 4;
  switch (item.fillMethod) {
    case Image::FillMethod::Radial90: {
      static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};  // bottom-left, top-left, top-right, bottom-right
      static const float bisector[4] = {45, -45, -135, 135};
      pivot = corners[o];
      range = 90;
      start = bisector[o] + (item.fillClockwise ? 45.f : -45.f);
      break;
    }
    case Image::FillMethod::Radial180: {
      static const Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};  // bottom, left, top, right
      static const float inward[4] = {90, 0, -90, 180};
      pivot = edges[o];
      range = 180;
      start = inward[o] + (item.fillClockwise ? 90.f : -90.f);
      break;
    }
    default: {
      static const float from[4] = {-90, 0, 90, 180};  // bottom, right, top, left
      start = from[o];
      break;
    }
  }
  const float sweep = range * amount;
  const float dir = item.fillClockwise ? -1.f : 1.f;

  auto rayExit = [&](float degrees) {
    float cx = std::cos(degrees / kRadToDeg), cy = std::sin(degrees / kRadToDeg);
    if (std::fabs(cx) < 1e-5f) cx = 0;
    if (std::fabs(cy) < 1e-5f) cy = 0;
    float t = 1e9f;
    if (cx > 0) t = std::min(t, (1 - pivot.x) / cx);
    if (cx < 0) t = std::min(t, -pivot.x / cx);
    if (cy > 0) t = std::min(t, (1 - pivot.y) / cy);
    if (cy < 0) t = std::min(t, -pivot.y / cy);
    if (t > 1e8f) t = 0;
    return Vector2{pivot.x + cx * t, pivot.y + cy * t};
  };

  std::vector<float> offsets{0.f, sweep};  // along the sweep, from the start
  static const Vector2 square[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const Vector2& q : square) {
    if (std::fabs(q.x - pivot.x) < 1e-6f && std::fabs(q.y - pivot.y) < 1e-6f) continue;
    const float a = std::atan2(q.y - pivot.y, q.x - pivot.x) * kRadToDeg;
    float d = std::fmod((a - start) * dir, 360.f);
    if (d < 0) d += 360.f;
    if (d > 1e-3f && d < sweep - 1e-3f) offsets.push_back(d);
  }
  std::sort(offsets.begin(), offsets.end());

  const float tw = static_cast<float>(tex.width), th = static_cast<float>(tex.height);
  SDL_Color col{ToByte(item.color.r), ToByte(item.color.g), ToByte(item.color.b), ToByte(item.color.a)};
  auto vertex = [&](Vector2 u) {
    const Vector2 p = m.MultiplyPoint({local.x + u.x * local.width, local.y + u.y * local.height});
    SDL_Vertex v;
    v.position = {p.x, p.y};
    v.color = col;
    v.tex_coord = {(src.x + u.x * src.w) / tw, (src.y + (1 - u.y) * src.h) / th};
    return v;
  };
  std::vector<SDL_Vertex> verts;
  const SDL_Vertex center = vertex(pivot);
  for (std::size_t i = 0; i + 1 < offsets.size(); ++i) {
    if (offsets[i + 1] - offsets[i] < 1e-4f) continue;
    verts.push_back(center);
    verts.push_back(vertex(rayExit(start + dir * offsets[i])));
    verts.push_back(vertex(rayExit(start + dir * offsets[i + 1])));
  }
  if (verts.empty()) return;
  SDL_SetTextureColorMod(tex.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex.texture, 255);
  SDL_RenderGeometry(renderer_, tex.texture, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
}

const Drawer::Label* Drawer::LabelFor(const LabelStyle& s, float pxPerUnit, float rectW, float rectH) {
  // Colours are applied when drawing, so a colour or fade tween never re-renders a label.
  char head[256];
  const bool sized = s.wrap || s.bestFit;
  std::snprintf(head, sizeof head, "%s|%d|%.3f|%d|%d|%d|%d|%.2f|%.3f|%.2f|%.3f|%.0fx%.0f|", s.family.c_str(), s.bold ? 1 : 0,
                s.fontSize, static_cast<int>(s.alignment), s.rightToLeft ? 1 : 0, s.wrap ? 1 : 0, s.bestFit ? 1 : 0,
                s.minFontSize, s.lineSpacing, s.outlineColor.a > 0 ? s.outlineWidth : 0.f, pxPerUnit,
                sized ? rectW : 0.f, sized ? rectH : 0.f);
  std::string key = head + s.text;
  auto it = labels_.find(key);
  if (it != labels_.end()) {
    it->second.lastUsed = frame_;
    return it->second.fill ? &it->second : nullptr;
  }
  Label label;
  label.lastUsed = frame_;
  LabelLayers layers = text_.Render(s, pxPerUnit, rectW, rectH);
  auto upload = [this](SDL_Surface* surf) -> SDL_Texture* {
    if (!surf) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surf);
    if (t) {
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
  };
  label.fill = upload(layers.fill.get());
  label.outline = upload(layers.outline.get());
  if (layers.fill) {
    label.width = layers.fill->w;
    label.height = layers.fill->h;
  }
  label.margin = layers.margin;
  auto& stored = labels_[key] = label;
  return stored.fill ? &stored : nullptr;
}

void Drawer::EvictLabels() {
  for (auto it = labels_.begin(); it != labels_.end();) {
    if (frame_ - it->second.lastUsed > kKeepLabelFrames) {
      if (it->second.fill) SDL_DestroyTexture(it->second.fill);
      if (it->second.outline) SDL_DestroyTexture(it->second.outline);
      it = labels_.erase(it);
    } else {
      ++it;
    }
  }
}

void Drawer::DrawText(const FrameItem& item, const Matrix2D& toPixels) {
  const Matrix2D m = toPixels * item.world;
  const float s = MaxAxisScale(m);
  if (!(s > 0.01f)) return;
  const Rect& rect = item.rect;
  const Label* label = LabelFor(item.label, std::round(s * 1000.f) / 1000.f, rect.width * s, rect.height * s);
  if (!label) return;

  // The label texture in local units, placed in the rectangle by the alignment.
  const float w = label->width / s, h = label->height / s, margin = label->margin / s;
  const int align = static_cast<int>(item.label.alignment);
  const int column = align % 3, row = align / 3;  // row 0 upper, 1 middle, 2 lower
  Rect box{0, 0, w, h};
  box.x = column == 0 ? rect.x - margin : column == 1 ? rect.x + (rect.width - w) * 0.5f : rect.x + rect.width - w + margin;
  box.y = row == 0 ? rect.y + rect.height - h + margin : row == 1 ? rect.y + (rect.height - h) * 0.5f : rect.y - margin;
  const SDL_Rect src{0, 0, label->width, label->height};
  const LabelStyle& st = item.label;

  if (st.shadowColor.a > 0) {
    Rect shadow = box;
    shadow.x += st.shadowOffset.x;
    shadow.y += st.shadowOffset.y;
    DrawPiece(label->outline ? label->outline : label->fill, src, shadow, m,
              st.shadowColor.WithAlpha(st.shadowColor.a * st.groupAlpha));
  }
  if (label->outline) DrawPiece(label->outline, src, box, m, st.outlineColor.WithAlpha(st.outlineColor.a * st.groupAlpha));
  DrawPiece(label->fill, src, box, m, item.color);
}

}  // namespace engine::sdl
