#pragma once
// What the engine hands a backend each frame: a flat list of things to draw in order, and
// what it asks of the audio device. Backends implement these; the engine knows no SDL.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/resources.h"
#include "platform/engine/ui.h"

namespace engine {

// How an image item is cut from its sprite: the Image's own settings, carried as one value.
struct ImageShape {
  Image::Type type = Image::Type::Simple;
  Image::FillMethod fillMethod = Image::FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool preserveAspect = false;
};

struct DrawItem {
  enum class Kind { Image, Text } kind = Kind::Image;
  Matrix2D world;  // local -> canvas space (y up, origin at the centre)
  Rect rect;       // the graphic's local rectangle
  Color color;     // group alpha already multiplied in
  Graphic::Margins margins = Graphic::Margins::Inside;
  // Image
  const Sprite* sprite = nullptr;  // none: a plain coloured rectangle
  ImageShape image;
  // Text
  const Text* text = nullptr;
};

// The shape of an image item in its local space (y up), for backends. Axis-aligned pieces
// come as quads (draw each with a plain textured copy); radial fills come as triangles.
struct ImageQuad {
  Rect dst;  // local space
  Rect src;  // texture pixels, origin top-left; empty without a sprite
};
struct ImageVertex {
  Vector2 position;  // local space
  Vector2 uv;        // 0..1 over the whole texture, origin top-left
};
struct ImageGeometry {
  std::vector<ImageQuad> quads;
  std::vector<ImageVertex> triangles;  // three per triangle
};
// Simple (fitted when preserveAspect), sliced by the sprite borders, tiled, and filled by
// method, origin, amount and direction.
ImageGeometry BuildImageGeometry(const DrawItem& item);

struct DrawList {
  Color clearColor{0.06f, 0.09f, 0.12f, 1};
  std::vector<DrawItem> items;
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void Render(const DrawList& list) = 0;
  // Copies the last frame into a texture (the crossfade's screenshot). False when it can't.
  virtual bool CaptureInto(Texture& target) = 0;
  // Writes the last frame as a PNG at the reference size. False when it can't.
  virtual bool SaveScreenshot(const std::string& path) = 0;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Returns a voice id, or -1 when the clip could not be played.
  virtual int Play(const AudioClip& clip, float volume, float pitch, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetPaused(int voice, bool paused) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual bool IsPlaying(int voice) const = 0;
};

}  // namespace engine
