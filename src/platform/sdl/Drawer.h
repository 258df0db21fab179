#pragma once
// Draws a frame onto one SDL renderer: image pieces as rotated and scaled copies
// (SDL_RenderCopyExF, the fast path of the software renderer), radial fills as triangles,
// labels from cached textures with outline and shadow layers.

#include <map>
#include <utility>
#include <vector>
#include <string>

#include <SDL.h>

#include "platform/sdl/FrameSnapshot.h"
#include "platform/sdl/RotatedPieces.h"
#include "platform/sdl/StaticLayer.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/TextureCache.h"

namespace engine::sdl {

// Where the reference area lands on the target: `scale` pixels per canvas unit, its top-left
// corner at (offsetX, offsetY). A window taller than the reference shows the canvas past the
// area's top and bottom, `openY` pixels each way: screens anchor their edges there, so a
// tall phone has no bands; a wider one keeps margins at its sides.
struct CanvasMapping {
  Vector2 reference{1242, 2208};
  float scale = 1;
  float offsetX = 0, offsetY = 0;
  float openY = 0;
  // Canvas (origin at the centre, y up) to target pixels (origin top-left, y down).
  Matrix2D ToPixels() const {
    return {scale, 0, 0, -scale, offsetX + reference.x * 0.5f * scale, offsetY + reference.y * 0.5f * scale};
  }
  // The letterbox of the reference area in a target of w x h pixels.
  static CanvasMapping Letterbox(Vector2 reference, int w, int h);
  // Target pixels back to canvas units.
  Vector2 ToCanvas(float px, float py) const;
  // What is drawn, in whole target pixels: the reference area, opened by `openY` above and below.
  SDL_Rect Area() const;
  // The reference area alone.
  SDL_Rect ReferenceArea() const;
  // The parts of a w x h target around the area (none when the shapes match); returns how
  // many of `out` it filled.
  int Margins(int w, int h, SDL_Rect out[4]) const;
};

class Drawer {
 public:
  // `exactSizes`: see TextureCache (windows: crisp pictures copied unscaled). `frame`: the
  // surface of a renderer made with SDL_CreateSoftwareRenderer.
  Drawer(SDL_Renderer* renderer, TextRenderer& text, bool exactSizes = false, SDL_Surface* frame = nullptr);
  ~Drawer();
  Drawer(const Drawer&) = delete;
  Drawer& operator=(const Drawer&) = delete;

  // Clears the reference area with the frame's colour and draws every item, clipped to it
  // (those drawn in the margins only are left out).
  void Draw(const FrameSnapshot& frame, const CanvasMapping& mapping);
  // Fills the margins of a w x h target around the area: black, then the items that draw
  // in the margins, in order, clipped to them.
  void DrawMargins(const FrameSnapshot& frame, const CanvasMapping& mapping, int w, int h);
  SDL_Renderer* renderer() const { return renderer_; }
  void ClearCaches();

 private:
  struct Label {
    SDL_Texture* fill = nullptr;
    SDL_Texture* outline = nullptr;
    int width = 0, height = 0;  // texture pixels, margin included
    int margin = 0;
    long long lastUsed = 0;
  };
  // Items [begin, end) clipped to `area`, which is first filled with the clear colour when
  // asked; those drawn in the margins only go where `area` runs past `inner`.
  void DrawItems(const FrameSnapshot& frame, std::size_t begin, std::size_t end, const SDL_Rect& area,
                 const SDL_Rect& inner, const Matrix2D& toPixels, bool clear);
  void DrawImage(const FrameItem& item, const Matrix2D& toPixels);
  // The scale an image's picture is wanted at, drawn with `m` (item to target pixels).
  static float PictureScale(const FrameItem& item, const Sprite& sprite, const Matrix2D& m);
  // Rasterises together the pictures of the frame's images from `begin` on that are not
  // made yet.
  void PreparePictures(const FrameSnapshot& frame, std::size_t begin, const Matrix2D& toPixels);
  void DrawText(const FrameItem& item, const Matrix2D& toPixels);
  // One textured quad: `local` (y up) in the item's space, `src` in texture pixels.
  // `opaque`: the texture has no transparent pixel, so an upright copy at full alpha needs
  // no blending.
  void DrawPiece(SDL_Texture* tex, const SDL_Rect& src, const Rect& local, const Matrix2D& m, Color c,
                 bool opaque = false);
  const Label* LabelFor(const LabelStyle& style, float pxPerUnit, float rectW, float rectH);
  static std::size_t BytesOf(const Label& l);
  // Drops labels not drawn for a while, then, past the budget, the least recently drawn.
  void EvictLabels();
  void DropLabel(std::map<std::string, Label>::iterator it);

  SDL_Renderer* renderer_;
  TextRenderer& text_;
  TextureCache textures_;
  std::vector<std::pair<const Texture*, float>> wantedPictures_;  // reused by PreparePictures
  StaticLayer layer_;
  RotatedPieces rotated_;
  std::map<std::string, Label> labels_;
  std::size_t labelBytes_ = 0;
  std::size_t labelBudget_ = 0;
  std::vector<std::map<std::string, Label>::iterator> olderLabels_;  // reused by EvictLabels
  long long frame_ = 0;
};

}  // namespace engine::sdl
