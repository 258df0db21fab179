#pragma once
// The opening items of a frame that are the same as in the frames before (a table's felt,
// bands and frame) drawn once into one opaque layer, so a frame copies the layer and draws
// only what follows. The layer is made once the same opening has held for two frames, and
// is dropped as soon as any of its items changes.

#include <cstdint>
#include <vector>

#include <SDL.h>

#include "platform/sdl/FrameSnapshot.h"

namespace engine::sdl {

class StaticLayer {
 public:
  explicit StaticLayer(SDL_Renderer* renderer);
  ~StaticLayer();
  StaticLayer(const StaticLayer&) = delete;
  StaticLayer& operator=(const StaticLayer&) = delete;

  // Compares `frame` with the last one; returns how many of its leading items are the
  // same, and remembers it for the next call.
  std::size_t Track(const FrameSnapshot& frame, const SDL_Rect& area);
  // The layer holds the first `items()` items of this frame, for this area.
  bool Covers(std::size_t stable, const SDL_Rect& area) const;
  // The opening held for two frames: worth a layer.
  bool Worth(std::size_t stable) const { return stable > 0 && stable == previousStable_; }
  std::size_t items() const { return items_; }

  // Points the renderer at the layer (area-sized) to draw the opening into; false when no
  // layer can be made. End() points it back at the frame.
  bool Begin(const SDL_Rect& area);
  void End(std::size_t items);
  void CopyTo(const SDL_Rect& area);
  void Drop();

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  SDL_Rect area_{};
  std::size_t items_ = 0;  // 0: the layer holds nothing
  std::vector<FrameItem> previous_;
  std::vector<std::uint64_t> previousVersions_;  // of the items' textures
  SDL_Rect previousArea_{};
  Color previousClear_;
  std::size_t previousStable_ = 0;  // the stable count of the frame before the last
  std::size_t lastStable_ = 0;
};

}  // namespace engine::sdl
