#include "platform/sdl/Drawer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace engine::sdl {

namespace {

constexpr long long kKeepLabelFrames = 120;
// Labels may hold two frames' worth of pixels: a text tween makes one a frame.
constexpr std::size_t kFramesOfLabels = 2;
constexpr std::size_t kLeastLabelBudget = std::size_t{4} << 20;
constexpr float kRadToDeg = 57.2957795f;

// Clamping first keeps the rounded value within a byte: 0.5 gives 128, 1.7 gives 255.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.f)); }

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Matrix2D's own helpers live in the engine core; the few needed here are local so the
// backend draws from plain values.
float MaxAxisScale(const Matrix2D& m) {
  // The lengths of the transformed unit axes are the pixels per local unit; taking the larger
  // keeps the longer axis of a stretched item sharp.
  return std::max(Length(m.MultiplyVector({1, 0})), Length(m.MultiplyVector({0, 1})));
}

// Shrinks one side and centres the result: a 200 x 100 rectangle with aspect 1 becomes 100 x 100,
// moved 50 to the right. The negated test also turns away NaN.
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
  // Fitted by its width, the reference leaves room above and below: the canvas goes on there.
  if (m.offsetY > 0) m.openY = m.offsetY;
  return m;
}

Vector2 CanvasMapping::ToCanvas(float px, float py) const {
  if (scale <= 0) return {};
  // Inverse of ToPixels: takes off the offset, divides by the scale, then moves the origin to the
  // centre and flips y. With scale 1 and offset (621, 0), pixel (621, 0) gives (-621, 1104), the
  // top left corner.
  return {(px - offsetX) / scale - reference.x * 0.5f, reference.y * 0.5f - (py - offsetY) / scale};
}

Drawer::Drawer(SDL_Renderer* renderer, TextRenderer& text, bool exactSizes, SDL_Surface* frame)
    : renderer_(renderer),
      text_(text),
      textures_(renderer, exactSizes),
      layer_(renderer),
      rotated_(renderer, frame),
      labelBudget_(FramesOfPixels(renderer, kFramesOfLabels, kLeastLabelBudget)) {
  // A texture address may be reused by the next one made: its rotated pieces go with it.
  textures_.SetOnRelease([this](SDL_Texture* t) { rotated_.Forget(t); });
}

// The renderer must still exist here, since the cached textures belong to it.
Drawer::~Drawer() { ClearCaches(); }

void Drawer::ClearCaches() {
  for (auto& [key, l] : labels_) {
    if (l.fill) SDL_DestroyTexture(l.fill);
    if (l.outline) SDL_DestroyTexture(l.outline);
  }
  labels_.clear();
  labelBytes_ = 0;
  layer_.Drop();
  rotated_.Clear();
  textures_.Clear();
}

int CanvasMapping::Margins(int w, int h, SDL_Rect out[4]) const {
  const SDL_Rect area = Area();
  // The top and bottom bars take the full width and the side bars only the area's height, so no
  // corner is covered twice. An area of 1242 x 2208 at x = 621 in a 2484 x 2208 target leaves two
  // side bars of 621; the other two have no height and are dropped.
  const SDL_Rect bars[4] = {{0, 0, w, area.y},
                            {0, area.y + area.h, w, h - area.y - area.h},
                            {0, area.y, area.x, area.h},
                            {area.x + area.w, area.y, w - area.x - area.w, area.h}};
  int n = 0;
  for (const SDL_Rect& bar : bars)
    if (bar.w > 0 && bar.h > 0) out[n++] = bar;
  return n;
}

void Drawer::DrawMargins(const FrameSnapshot& frame, const CanvasMapping& mapping, int w, int h) {
  SDL_Rect bars[4];
  const int n = mapping.Margins(w, h, bars);
  if (n == 0) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  for (int i = 0; i < n; ++i) SDL_RenderFillRect(renderer_, &bars[i]);
  const Matrix2D toPixels = mapping.ToPixels();
  // The items are gone through once per bar, as the clip is a single rectangle. One that reaches
  // into two bars is drawn in both, and the clip keeps it off the area between them.
  for (int i = 0; i < n; ++i) {
    SDL_RenderSetClipRect(renderer_, &bars[i]);
    for (const FrameItem& item : frame.items) {
      // An alpha of at most half a byte step would round to 0, so such an item is skipped as
      // invisible.
      if (item.margins == Graphic::Margins::Inside || item.color.a <= 0.5f / 255.f) continue;
      if (item.kind == DrawItem::Kind::Image)
        DrawImage(item, toPixels);
      else
        DrawText(item, toPixels);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

SDL_Rect CanvasMapping::ReferenceArea() const {
  return {static_cast<int>(std::lround(offsetX)), static_cast<int>(std::lround(offsetY)),
          static_cast<int>(std::lround(reference.x * scale)), static_cast<int>(std::lround(reference.y * scale))};
}

SDL_Rect CanvasMapping::Area() const {
  SDL_Rect r = ReferenceArea();
  if (openY > 0) {
    const int top = static_cast<int>(std::lround(offsetY - openY));
    const int bottom = static_cast<int>(std::lround(offsetY + reference.y * scale + openY));
    r.y = top;
    r.h = bottom - top;
  }
  return r;
}

// SVG pictures are rasterised for the size they cover on the target: the drawn size of a
// stretched image, the unit scale of a sliced or tiled one (their borders keep size).
float Drawer::PictureScale(const FrameItem& item, const Sprite& s, const Matrix2D& m) {
  // A sprite without a source rectangle stands for its whole texture.
  const Vector2 size = s.rect.width > 0 ? s.size()
                                        : Vector2(static_cast<float>(s.texture->width), static_cast<float>(s.texture->height));
  float scale = MaxAxisScale(m);
  const bool stretched = item.image.type == Image::Type::Simple || item.image.type == Image::Type::Filled;
  if (stretched && size.x > 0 && size.y > 0) {
    Rect r = item.rect;
    if (item.image.preserveAspect && size.y > 0) r = FitAspect(r, size.x / size.y);
    // The axis that needs more pixels decides: a 100 x 100 picture drawn 200 x 100 units at 0.5
    // pixels per unit needs max(1, 0.5) = 1.
    scale = std::max(r.width * Length(m.MultiplyVector({1, 0})) / size.x,
                     r.height * Length(m.MultiplyVector({0, 1})) / size.y);
  }
  return scale;
}

void Drawer::PreparePictures(const FrameSnapshot& frame, std::size_t begin, const Matrix2D& toPixels) {
  // Scales do not depend on where the area lies, so the static layer's items come out alike.
  std::vector<std::pair<const Texture*, float>>& wanted = wantedPictures_;
  wanted.clear();
  for (std::size_t i = begin; i < frame.items.size(); ++i) {
    const FrameItem& item = frame.items[i];
    if (item.kind != DrawItem::Kind::Image || !item.sprite || !item.sprite->texture) continue;
    if (item.color.a <= 0.5f / 255.f || item.margins == Graphic::Margins::OnlyMargins) continue;
    if (item.rect.width <= 0 || item.rect.height <= 0) continue;
    if (item.image.type == Image::Type::Filled && !(item.image.fillAmount > 0)) continue;
    const float scale = PictureScale(item, *item.sprite, toPixels * item.world);
    if (scale > 0) wanted.emplace_back(item.sprite->texture.get(), scale);
  }
  textures_.Prepare(wanted);
}

void Drawer::Draw(const FrameSnapshot& frame, const CanvasMapping& mapping) {
  const SDL_Rect area = mapping.Area();
  const std::size_t stable = layer_.Track(frame, area);
  const bool covered = layer_.Covers(stable, area);
  // Only what this frame draws: the static layer's items when it is made anew.
  PreparePictures(frame, covered ? layer_.items() : 0, mapping.ToPixels());
  std::size_t first = 0;
  if (covered) {
    first = layer_.items();
  } else if (layer_.Worth(stable) && layer_.Begin(area)) {
    // The layer is the area alone: the same mapping, moved to its corner.
    CanvasMapping local = mapping;
    local.offsetX -= static_cast<float>(area.x);
    local.offsetY -= static_cast<float>(area.y);
    const SDL_Rect whole{0, 0, area.w, area.h};
    SDL_Rect inner = mapping.ReferenceArea();
    inner.x -= area.x;
    inner.y -= area.y;
    DrawItems(frame, 0, stable, whole, inner, local.ToPixels(), true);
    layer_.End(stable);
    first = stable;
  }
  if (first > 0) {
    SDL_RenderSetClipRect(renderer_, &area);
    layer_.CopyTo(area);
  }
  DrawItems(frame, first, frame.items.size(), area, mapping.ReferenceArea(), mapping.ToPixels(), first == 0);
  SDL_RenderSetClipRect(renderer_, nullptr);
  textures_.EndFrame();
  rotated_.EndFrame();
  EvictLabels();
  ++frame_;
}

void Drawer::DrawItems(const FrameSnapshot& frame, std::size_t begin, std::size_t end, const SDL_Rect& area,
                       const SDL_Rect& inner, const Matrix2D& toPixels, bool clear) {
  // The parts of an opened area past the reference area, where a screen's surround shows
  // until its own pieces cover it.
  SDL_Rect bands[2];
  int nBands = 0;
  if (inner.y > area.y) bands[nBands++] = {area.x, area.y, area.w, inner.y - area.y};
  if (area.y + area.h > inner.y + inner.h)
    bands[nBands++] = {area.x, inner.y + inner.h, area.w, area.y + area.h - inner.y - inner.h};
  SDL_RenderSetClipRect(renderer_, &area);
  if (clear) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(frame.clearColor.r), ToByte(frame.clearColor.g), ToByte(frame.clearColor.b),
                           255);
    SDL_RenderFillRect(renderer_, &area);
  }
  for (std::size_t i = begin; i < end; ++i) {
    const FrameItem& item = frame.items[i];
    if (item.color.a <= 0.5f / 255.f) continue;
    if (item.margins == Graphic::Margins::OnlyMargins) {
      // Drawn in its turn, so whatever comes later covers it.
      for (int b = 0; b < nBands; ++b) {
        SDL_RenderSetClipRect(renderer_, &bands[b]);
        if (item.kind == DrawItem::Kind::Image) DrawImage(item, toPixels);
      }
      if (nBands > 0) SDL_RenderSetClipRect(renderer_, &area);
      continue;
    }
    if (item.kind == DrawItem::Kind::Image)
      DrawImage(item, toPixels);
    else
      DrawText(item, toPixels);
  }
}

void Drawer::DrawPiece(SDL_Texture* tex, const SDL_Rect& src, const Rect& local, const Matrix2D& m, Color c,
                       bool opaque) {
  if (!tex || src.w <= 0 || src.h <= 0 || local.width <= 0 || local.height <= 0) return;
  // The centre is what gets transformed because SDL turns a rectangle about its own centre.
  const Vector2 center = m.MultiplyPoint(local.center());
  const Vector2 ex = m.MultiplyVector({1, 0});
  const Vector2 ey = m.MultiplyVector({0, 1});
  const float sx = Length(ex), sy = Length(ey);
  if (sx <= 0 || sy <= 0) return;
  // Pixel space has y down: an unmirrored placement has a negative determinant there.
  const bool mirrored = ex.x * ey.y - ex.y * ey.x > 0;
  // Measured from the x axis. With y down a positive angle turns clockwise, as SDL expects, and a
  // mirrored placement is left to a vertical flip: a horizontal mirror becomes 180 degrees plus
  // that flip.
  float angle = std::atan2(ex.y, ex.x) * kRadToDeg;
  SDL_FRect dst{0, 0, local.width * sx, local.height * sy};
  const bool upright = std::fabs(angle) < 0.01f && !mirrored;
  if (upright) {
    // Snap to whole pixels when drawn at the texture's own size, so pictures and labels
    // stay sharp.
    if (std::fabs(dst.w - static_cast<float>(src.w)) < 0.75f) dst.w = static_cast<float>(src.w);
    if (std::fabs(dst.h - static_cast<float>(src.h)) < 0.75f) dst.h = static_cast<float>(src.h);
    // The position is rounded whatever the size: a 64 pixel piece centred at 100.3 starts at 68,
    // not 68.3.
    dst.x = std::round(center.x - dst.w * 0.5f);
    dst.y = std::round(center.y - dst.h * 0.5f);
  } else {
    dst.x = center.x - dst.w * 0.5f;
    dst.y = center.y - dst.h * 0.5f;
  }
  const SDL_Color tint{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
  // A plain rectangle is the white texture stretched; SDL's stretch goes pixel by pixel.
  if (upright && tex == textures_.White().texture &&
      rotated_.FillIntoFrame({static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)},
                             tint))
    return;
  // These settings stay on the texture, which several items may share, so they are set anew before
  // each copy.
  SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(tex, tint.a);
  SDL_SetTextureBlendMode(tex, opaque && upright && ToByte(c.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (upright)
    SDL_RenderCopyF(renderer_, tex, &src, &dst);
  else if (!rotated_.Draw(tex, src, dst, angle, mirrored))
    SDL_RenderCopyExF(renderer_, tex, &src, &dst, angle, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void Drawer::DrawImage(const FrameItem& item, const Matrix2D& toPixels) {
  if (item.rect.width <= 0 || item.rect.height <= 0) return;
  const Matrix2D m = toPixels * item.world;

  // The engine cuts every image kind into quads and triangles in local space; here they
  // only need a texture.
  DrawItem shape;
  shape.rect = item.rect;
  shape.sprite = item.sprite && item.sprite->texture ? &*item.sprite : nullptr;
  shape.image = item.image;
  const ImageGeometry g = BuildImageGeometry(shape);
  if (g.quads.empty() && g.triangles.empty()) return;

  // Shrunk to nothing (a pop-in's first frame): there is nothing to see, and no picture
  // should be made at a size of its own for it.
  const float scale = shape.sprite ? PictureScale(item, *shape.sprite, m) : 1.f;
  if (!(scale > 0)) return;
  CachedTexture tex = shape.sprite ? textures_.Get(shape.sprite->texture, scale) : textures_.White();
  if (!tex.texture) return;

  const float k = tex.texelScale;
  for (const ImageQuad& q : g.quads) {
    SDL_Rect src{0, 0, tex.width, tex.height};
    if (shape.sprite && q.src.width > 0 && q.src.height > 0) {
      const int x0 = static_cast<int>(std::lround(q.src.x * k)), y0 = static_cast<int>(std::lround(q.src.y * k));
      const int x1 = static_cast<int>(std::lround((q.src.x + q.src.width) * k));
      const int y1 = static_cast<int>(std::lround((q.src.y + q.src.height) * k));
      src = {std::clamp(x0, 0, tex.width), std::clamp(y0, 0, tex.height), 0, 0};
      src.w = std::max(1, std::min(x1, tex.width) - src.x);
      src.h = std::max(1, std::min(y1, tex.height) - src.y);
    }
    DrawPiece(tex.texture, src, q.dst, m, item.color, tex.opaque);
  }

  if (!g.triangles.empty()) {
    const SDL_Color col{ToByte(item.color.r), ToByte(item.color.g), ToByte(item.color.b), ToByte(item.color.a)};
    std::vector<SDL_Vertex> verts;
    verts.reserve(g.triangles.size());
    for (const ImageVertex& v : g.triangles) {
      const Vector2 p = m.MultiplyPoint(v.position);
      SDL_Vertex out;
      out.position = {p.x, p.y};
      out.color = col;
      out.tex_coord = shape.sprite ? SDL_FPoint{v.uv.x, v.uv.y} : SDL_FPoint{0.5f, 0.5f};
      verts.push_back(out);
    }
    SDL_SetTextureColorMod(tex.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex.texture, 255);
    SDL_SetTextureBlendMode(tex.texture, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, tex.texture, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
  }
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
  labelBytes_ += BytesOf(stored);
  return stored.fill ? &stored : nullptr;
}

std::size_t Drawer::BytesOf(const Label& l) {
  const std::size_t layer = static_cast<std::size_t>(l.width) * l.height * 4;
  return (l.fill ? layer : 0) + (l.outline ? layer : 0);
}

void Drawer::DropLabel(std::map<std::string, Label>::iterator it) {
  labelBytes_ -= std::min(labelBytes_, BytesOf(it->second));
  for (SDL_Texture* t : {it->second.fill, it->second.outline}) {
    if (!t) continue;
    rotated_.Forget(t);
    SDL_DestroyTexture(t);
  }
  labels_.erase(it);
}

void Drawer::EvictLabels() {
  std::vector<std::map<std::string, Label>::iterator>& older = olderLabels_;
  older.clear();
  for (auto it = labels_.begin(); it != labels_.end();) {
    auto next = std::next(it);
    if (frame_ - it->second.lastUsed > kKeepLabelFrames)
      DropLabel(it);
    else if (it->second.lastUsed < frame_)
      older.push_back(it);
    it = next;
  }
  if (labelBytes_ <= labelBudget_) return;
  std::sort(older.begin(), older.end(), [](const auto& a, const auto& b) { return a->second.lastUsed < b->second.lastUsed; });
  for (auto it : older) {
    if (labelBytes_ <= labelBudget_) break;
    DropLabel(it);
  }
}

void Drawer::DrawText(const FrameItem& item, const Matrix2D& toPixels) {
  const Matrix2D m = toPixels * item.world;
  const float s = MaxAxisScale(m);
  // Too small to read, and the divisions by s below need it above zero.
  if (!(s > 0.01f)) return;
  const Rect& rect = item.rect;
  // Rounded to the three decimals the cache key holds, so a label is rendered at the very scale it
  // is stored under.
  const Label* label = LabelFor(item.label, std::round(s * 1000.f) / 1000.f, rect.width * s, rect.height * s);
  if (!label) return;

  // The label texture in local units, placed in the rectangle by the alignment.
  const float w = label->width / s, h = label->height / s, margin = label->margin / s;
  const int align = static_cast<int>(item.label.alignment);
  // The alignment counts along rows of three: 5 gives column 2 and row 1, the right edge at middle
  // height.
  const int column = align % 3, row = align / 3;  // row 0 upper, 1 middle, 2 lower
  Rect box{0, 0, w, h};
  // At an edge the texture's margin is pushed outside the rectangle, so the text itself lines up:
  // with width 100, w 48 and margin 4, a right-aligned box spans 56 to 104 and its text ends at
  // 100. Centring needs no shift.
  box.x = column == 0 ? rect.x - margin : column == 1 ? rect.x + (rect.width - w) * 0.5f : rect.x + rect.width - w + margin;
  box.y = row == 0 ? rect.y + rect.height - h + margin : row == 1 ? rect.y + (rect.height - h) * 0.5f : rect.y - margin;
  const SDL_Rect src{0, 0, label->width, label->height};
  const LabelStyle& st = item.label;

  // Drawn from back to front: shadow, outline, fill. The shadow uses the outline's texture when
  // there is one, so that it is as wide as the outlined text.
  if (st.shadowColor.a > 0) {
    Rect shadow = box;
    shadow.x += st.shadowOffset.x;
    shadow.y += st.shadowOffset.y;
    DrawPiece(label->outline ? label->outline : label->fill, src, shadow, m,
              st.shadowColor.WithAlpha(st.shadowColor.a * st.groupAlpha));
  }
  if (label->outline) DrawPiece(label->outline, src, box, m, st.outlineColor.WithAlpha(st.outlineColor.a * st.groupAlpha));
  // The item's colour already includes the groups' alpha, so it is not multiplied again.
  DrawPiece(label->fill, src, box, m, item.color);
}

}  // namespace engine::sdl
