#include "platform/sdl/TintedBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::sdl {

namespace {

// x / 255 for x up to 255 * 255, as SDL divides.
inline Uint32 Div255(Uint32 x) { return (x + 1 + (x >> 8)) >> 8; }

inline Uint32 BlendPixel(Uint32 s, Uint32 d) {
  const Uint32 k = 255 - (s >> 24);
  Uint32 out = 0;
  for (int shift = 0; shift < 32; shift += 8)
    out |= (((s >> shift) & 0xFF) + Div255(k * ((d >> shift) & 0xFF))) << shift;
  return out;
}

}  // namespace

void PremultiplyTinted(const Uint32* src, std::size_t count, SDL_Color tint, Uint32* out) {
  // SDL's steps: each channel times its modulation / 255, the alpha likewise; then, below
  // full alpha, each colour channel times that alpha / 255.
  for (std::size_t i = 0; i < count; ++i) {
    const Uint32 s = src[i];
    const Uint32 a = (s >> 24) * tint.a / 255;
    Uint32 r = ((s >> 16) & 0xFF) * tint.r / 255;
    Uint32 g = ((s >> 8) & 0xFF) * tint.g / 255;
    Uint32 b = (s & 0xFF) * tint.b / 255;
    if (a < 255) {
      r = r * a / 255;
      g = g * a / 255;
      b = b * a / 255;
    }
    out[i] = (a << 24) | (r << 16) | (g << 8) | b;
  }
}

void BlendPremultiplied(const Uint32* src, int srcPitch, Uint32* dst, int dstPitch, int w, int h, bool opaqueFrame) {
  const Uint32 keep = opaqueFrame ? 0x00FFFFFFu : 0xFFFFFFFFu;
  for (int y = 0; y < h; ++y) {
    const Uint32* s = src + static_cast<std::ptrdiff_t>(y) * srcPitch;
    Uint32* d = dst + static_cast<std::ptrdiff_t>(y) * dstPitch;
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i one = _mm_set1_epi16(1);
    const __m128i mask = _mm_set1_epi32(static_cast<int>(keep));
    for (; x + 4 <= w; x += 4) {
      const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
      // Clear pixels leave the frame as it is (most of a turned piece's corners).
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(sp, zero)) == 0xFFFF) continue;
      const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
      __m128i half[2];
      for (int i = 0; i < 2; ++i) {
        const __m128i s16 = i == 0 ? _mm_unpacklo_epi8(sp, zero) : _mm_unpackhi_epi8(sp, zero);
        const __m128i d16 = i == 0 ? _mm_unpacklo_epi8(dp, zero) : _mm_unpackhi_epi8(dp, zero);
        // Each pixel's alpha in all four of its lanes (alpha is the top byte of a pixel).
        const __m128i a16 = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xFF), 0xFF);
        const __m128i t = _mm_mullo_epi16(d16, _mm_sub_epi16(full, a16));
        const __m128i q = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, one), _mm_srli_epi16(t, 8)), 8);
        half[i] = _mm_add_epi16(s16, q);
      }
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_and_si128(_mm_packus_epi16(half[0], half[1]), mask));
    }
#endif
    for (; x < w; ++x)
      if (s[x]) d[x] = BlendPixel(s[x], d[x]) & keep;
  }
}

void BlendSolid(Uint32 pixel, Uint32* dst, int dstPitch, int w, int h, bool opaqueFrame) {
  const Uint32 keep = opaqueFrame ? 0x00FFFFFFu : 0xFFFFFFFFu;
  if (!pixel) return;  // clear: the frame stays
  for (int y = 0; y < h; ++y) {
    Uint32* d = dst + static_cast<std::ptrdiff_t>(y) * dstPitch;
    int x = 0;
#if defined(__SSE2__)
    // The same steps as BlendPremultiplied, with the source's lanes worked out once.
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi16(1);
    const __m128i mask = _mm_set1_epi32(static_cast<int>(keep));
    const __m128i s16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(pixel)), zero);
    const __m128i k16 = _mm_set1_epi16(static_cast<short>(255 - (pixel >> 24)));
    for (; x + 4 <= w; x += 4) {
      const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
      __m128i half[2];
      for (int i = 0; i < 2; ++i) {
        const __m128i d16 = i == 0 ? _mm_unpacklo_epi8(dp, zero) : _mm_unpackhi_epi8(dp, zero);
        const __m128i t = _mm_mullo_epi16(d16, k16);
        const __m128i q = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, one), _mm_srli_epi16(t, 8)), 8);
        half[i] = _mm_add_epi16(s16, q);
      }
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_and_si128(_mm_packus_epi16(half[0], half[1]), mask));
    }
#endif
    for (; x < w; ++x) d[x] = BlendPixel(pixel, d[x]) & keep;
  }
}

}  // namespace engine::sdl
