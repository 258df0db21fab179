#pragma once
// Drawing pictures into an off-screen picture held in memory: resizing an avatar to its
// badge, cutting a centred part to fill a frame. Works on pictures whose pixels are in
// memory (made from pixels or drawn here); a picture still on disk is left to the renderer
// and a logged message says so.

#include <memory>

#include "platform/engine.h"

namespace ZelboHelpers {

class TextureUtils {
 public:
  using TexturePtr = std::shared_ptr<engine::Texture>;

  static TexturePtr BeginDrawing(int drawWidth, int drawHeight, engine::Color backgroundColor);
  static void BeginDrawing(const TexturePtr& renderTexture, engine::Color backgroundColor);
  // Only while drawing. `target` in pixels with the origin at the top left; `part` the
  // normalised part of the source, origin at the bottom left; borders (left, top, right,
  // bottom, source pixels) keep the edges unstretched.
  static void Draw(engine::Rect target, const engine::Texture& texture, engine::Rect part,
                   float borderLeft = 0, float borderTop = 0, float borderRight = 0, float borderBottom = 0);
  static void SaveDrawing(engine::Texture& outputTexture);
  static void SaveDrawing(engine::Rect source, int destX, int destY, engine::Texture& outputTexture);
  static void EndDrawing();

  static void Scale(const TexturePtr& sourceTexture, engine::Vector2 targetSize, const TexturePtr& outputTexture = nullptr);
  static void ScaleToFill(const TexturePtr& sourceTexture, engine::Vector2 targetSize, const TexturePtr& outputTexture = nullptr);
  // The normalised part of a source of size (e, f) that ScaleToFill draws into (tx, ty).
  static engine::Rect FillPart(engine::Vector2 sourceSize, engine::Vector2 targetSize);
};

}  // namespace ZelboHelpers
