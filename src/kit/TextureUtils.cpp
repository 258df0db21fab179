/*
 * Composites pictures on the CPU into one shared target, each pixel packed as 8-bit red, green,
 * blue and alpha from the highest byte down. BeginDrawing clears and selects the target, Draw
 * splits the source into nine pieces that Blit samples and Over blends, SaveDrawing copies the
 * result out, and EndDrawing lets the target go. Draw and SaveDrawing do nothing without a target,
 * so they belong between those two calls. Scale and ScaleToFill run the whole sequence themselves,
 * which ends any drawing the caller had open. The target is shared without a lock, so drawing must
 * stay on one thread.
 */
#include "kit/TextureUtils.h"

#include <algorithm>
#include <cmath>

namespace ZelboHelpers {

using namespace engine;

namespace {

// Shares ownership of the target, so it stays alive until EndDrawing even if the caller drops its
// own pointer.
TextureUtils::TexturePtr& Current() {
  static TextureUtils::TexturePtr current;
  return current;
}

// Channels are clamped before scaling so that an out-of-range value cannot spill into its
// neighbour; 0.5 becomes 128.
std::uint32_t Pack(Color c) {
  auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  return (byte(c.r) << 24) | (byte(c.g) << 16) | (byte(c.b) << 8) | byte(c.a);
}

// Blit indexes pixels by width and height, so a buffer of any other length is refused here.
bool InMemory(const Texture& t) {
  return (t.source == Texture::Source::Pixels || t.source == Texture::Source::RenderTarget) &&
         t.pixels.size() == static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height);
}

// Source-over of one straight-alpha pixel onto another.
std::uint32_t Over(std::uint32_t src, std::uint32_t dst) {
  const float sa = static_cast<float>(src & 0xFF) / 255.f;
  if (sa >= 1) return src;
  if (sa <= 0) return dst;
  const float da = static_cast<float>(dst & 0xFF) / 255.f;
  const float oa = sa + da * (1 - sa);
  std::uint32_t out = static_cast<std::uint32_t>(std::lround(oa * 255.f));
  for (int shift : {24, 16, 8}) {
    const float s = static_cast<float>((src >> shift) & 0xFF), d = static_cast<float>((dst >> shift) & 0xFF);
    // Dividing by the combined alpha turns the weighted sum back into straight alpha. White at
    // alpha 128 over opaque black gives oa 1 and v 128, so the result is 0x808080FF.
    const float v = oa > 0 ? (s * sa + d * da * (1 - sa)) / oa : 0;
    out |= static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.f, 255.f))) << shift;
  }
  return out;
}

// Copies source pixels [sx0, sx1) x [sy0, sy1) (top-left origin) into the destination
// pixel rectangle, nearest sample.
void Blit(Texture& dst, float dx0, float dy0, float dx1, float dy1, const Texture& src, float sx0, float sy0, float sx1, float sy1) {
  // Empty pieces, such as those of borders left at 0, end here, which also keeps the divisions
  // below away from zero.
  if (dx1 <= dx0 || dy1 <= dy0 || sx1 <= sx0 || sy1 <= sy0) return;
  // Takes in each pixel the rectangle touches, cut to the destination. The u and v tests then drop
  // pixels whose centre lies outside, so two pieces sharing an edge do not both blend the pixels
  // along it.
  const int x0 = std::max(0, static_cast<int>(std::floor(dx0))), x1 = std::min(dst.width, static_cast<int>(std::ceil(dx1)));
  const int y0 = std::max(0, static_cast<int>(std::floor(dy0))), y1 = std::min(dst.height, static_cast<int>(std::ceil(dy1)));
  for (int y = y0; y < y1; ++y) {
    const float v = (static_cast<float>(y) + 0.5f - dy0) / (dy1 - dy0);
    if (v < 0 || v >= 1) continue;
    const int sy = std::clamp(static_cast<int>(sy0 + v * (sy1 - sy0)), 0, src.height - 1);
    for (int x = x0; x < x1; ++x) {
      const float u = (static_cast<float>(x) + 0.5f - dx0) / (dx1 - dx0);
      if (u < 0 || u >= 1) continue;
      // Samples at the pixel's centre: shrinking 4 columns to 2 gives u 0.25 and 0.75, so columns
      // 1 and 3 are taken. The clamp repeats edge pixels when the part reaches beyond the source.
      const int sx = std::clamp(static_cast<int>(sx0 + u * (sx1 - sx0)), 0, src.width - 1);
      std::uint32_t& d = dst.pixels[static_cast<std::size_t>(y) * dst.width + x];
      d = Over(src.pixels[static_cast<std::size_t>(sy) * src.width + sx], d);
    }
  }
}

}  // namespace

TextureUtils::TexturePtr TextureUtils::BeginDrawing(int drawWidth, int drawHeight, Color backgroundColor) {
  TexturePtr target = Texture::RenderTarget(drawWidth, drawHeight);
  BeginDrawing(target, backgroundColor);
  return target;
}

void TextureUtils::BeginDrawing(const TexturePtr& renderTexture, Color backgroundColor) {
  // The earlier target is dropped before the null test, so a null renderTexture leaves nothing
  // selected.
  EndDrawing();
  if (!renderTexture) return;
  renderTexture->source = Texture::Source::RenderTarget;
  renderTexture->pixels.assign(static_cast<std::size_t>(renderTexture->width) * renderTexture->height, Pack(backgroundColor));
  ++renderTexture->version;
  Current() = renderTexture;
}

void TextureUtils::Draw(Rect target, const Texture& texture, Rect part, float bl, float bt, float br, float bb) {
  Texture* dst = Current().get();
  if (!dst) return;
  if (!InMemory(texture)) {
    Debug::LogWarning("TextureUtils: this picture's pixels are not in memory; nothing drawn");
    return;
  }
  const float w = static_cast<float>(texture.width), h = static_cast<float>(texture.height);
  // The part in source pixels, top-left origin.
  const float sx0 = part.x * w, sx1 = (part.x + part.width) * w;
  // Rows are stored top first while part counts from the bottom, so the vertical range is flipped:
  // y 0 with height 0.25 on a picture 100 high means rows 75 to 100.
  const float sy0 = (1 - part.y - part.height) * h, sy1 = (1 - part.y) * h;
  const float dx0 = target.x, dx1 = target.x + target.width, dy0 = target.y, dy1 = target.y + target.height;
  // Nine pieces: the borders keep their size, the middle stretches.
  const float sxs[4] = {sx0, sx0 + bl, sx1 - br, sx1}, sys[4] = {sy0, sy0 + bt, sy1 - bb, sy1};
  // Borders take the same number of pixels here as in the source. With side borders of 10, a
  // 30-wide source drawn 100 wide stretches its middle 10 columns to 80.
  const float dxs[4] = {dx0, dx0 + bl, dx1 - br, dx1}, dys[4] = {dy0, dy0 + bt, dy1 - bb, dy1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) Blit(*dst, dxs[i], dys[j], dxs[i + 1], dys[j + 1], texture, sxs[i], sys[j], sxs[i + 1], sys[j + 1]);
  ++dst->version;
}

void TextureUtils::SaveDrawing(Texture& outputTexture) {
  if (Texture* src = Current().get()) SaveDrawing({0, 0, static_cast<float>(src->width), static_cast<float>(src->height)}, 0, 0, outputTexture);
}

void TextureUtils::SaveDrawing(Rect source, int destX, int destY, Texture& out) {
  Texture* src = Current().get();
  if (!src) return;
  const int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
  // Collected in a separate buffer, so the output may be the current target itself. Pixels that
  // receive no copy stay 0, fully transparent.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(std::max(0, w)) * std::max(0, h), 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int sx = static_cast<int>(source.x) + x, sy = static_cast<int>(source.y) + y;
      const int tx = destX + x, ty = destY + y;
      // The output is as large as the source rectangle, so an offset pushes pixels off its far
      // side: with w 100 and destX 30, only the first 30 to 99 columns' worth of room is filled,
      // from source columns 0 to 69.
      if (sx < 0 || sy < 0 || sx >= src->width || sy >= src->height || tx < 0 || ty < 0 || tx >= w || ty >= h) continue;
      pixels[static_cast<std::size_t>(ty) * w + tx] = src->pixels[static_cast<std::size_t>(sy) * src->width + sx];
    }
  out.source = Texture::Source::Pixels;
  out.width = w;
  out.height = h;
  out.pixels = std::move(pixels);
  ++out.version;
}

void TextureUtils::EndDrawing() { Current().reset(); }

Rect TextureUtils::FillPart(Vector2 sourceSize, Vector2 targetSize) {
  const float e = sourceSize.x, f = sourceSize.y, tx = targetSize.x, ty = targetSize.y;
  const float m = std::max(e, f), M = std::max(tx, ty);
  if (m <= 0 || M <= 0) return {0, 0, 1, 1};
  if ((e / m) / (tx / M) < (f / m) / (ty / M)) {
    const float height = (ty / M) * (e / m) / (tx / M);
    return {0, ((f / m) - height) * 0.5f, 1, height};
  }
  // For 200x100 into 50x50 the width is 1 * 0.5 / 1 = 0.5, and the returned {0.25, 0, 0.5, 1} is
  // the middle half.
  const float width = (tx / M) * (f / m) / (ty / M);
  return {((e / m) - width) * 0.5f, 0, width, 1};
}

namespace {
// With no output given, the result replaces the source's own pixels and size.
void DrawInto(const TextureUtils::TexturePtr& source, Vector2 size, const TextureUtils::TexturePtr& output, Rect part) {
  if (!source) return;
  const Texture copy = *source;  // the output may be the source itself
  // On a clear background, blending gives back the source pixel unchanged, so transparency
  // survives the scaling.
  TextureUtils::BeginDrawing(static_cast<int>(size.x), static_cast<int>(size.y), Color::clear());
  TextureUtils::Draw({0, 0, size.x, size.y}, copy, part);
  TextureUtils::SaveDrawing(output ? *output : *source);
  TextureUtils::EndDrawing();
}
}  // namespace

void TextureUtils::Scale(const TexturePtr& sourceTexture, Vector2 targetSize, const TexturePtr& outputTexture) {
  DrawInto(sourceTexture, targetSize, outputTexture, {0, 0, 1, 1});
}

void TextureUtils::ScaleToFill(const TexturePtr& sourceTexture, Vector2 targetSize, const TexturePtr& outputTexture) {
  // Needed although DrawInto tests for null too, because the width and height are read before that
  // call.
  if (!sourceTexture) return;
  DrawInto(sourceTexture, targetSize, outputTexture,
           FillPart({static_cast<float>(sourceTexture->width), static_cast<float>(sourceTexture->height)}, targetSize));
}

}  // namespace ZelboHelpers
