#pragma once
// SDL's software blend of a tinted or faded ARGB8888 picture, for pictures drawn again and
// again (a tile's shadow). SDL blends those one channel at a time, testing its flags on
// every pixel; here the tint is applied once, with SDL's own integer steps, into
// premultiplied pixels, and a draw only blends those, four pixels at a time. The result is
// byte for byte what SDL_BlitSurface gives with the same colour and alpha modulation.

#include <cstddef>

#include <SDL.h>

namespace engine::sdl {

// SDL takes its modulating blitter, the one matched here, for any tint but opaque white.
inline bool Modulates(SDL_Color tint) { return tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255; }

// `src`: ARGB8888 with straight alpha. `out`: the same pixels tinted by `tint` and
// premultiplied by their alpha, as SDL's modulating blend computes them.
void PremultiplyTinted(const Uint32* src, std::size_t count, SDL_Color tint, Uint32* out);

// Blends premultiplied ARGB8888 pixels onto ARGB8888 ones, every channel alpha included:
// d = s + (255 - sA) * d / 255. Pitches in pixels. `opaqueFrame`: the frame is RGB888 (a
// window's), whose unused top byte SDL leaves zero.
void BlendPremultiplied(const Uint32* src, int srcPitch, Uint32* dst, int dstPitch, int w, int h,
                        bool opaqueFrame = false);
// The same for one premultiplied pixel over a whole rectangle (a plain colour).
void BlendSolid(Uint32 pixel, Uint32* dst, int dstPitch, int w, int h, bool opaqueFrame = false);

}  // namespace engine::sdl
