#pragma once
// Seams between the engine's own files; not for game code.

#include <vector>

#include "platform/engine/render.h"
#include "platform/engine/scene.h"

namespace engine::detail {

// The UI event system: raycasts pointer input and delivers pointer events (input phase).
void ProcessUIEvents();
// Walks the scenes' canvases in draw order and appends what they show; returns how many
// objects the walk went through.
std::size_t CollectDraws(const std::vector<Scene*>& scenes, DrawList& out);
// Input state kept between frames; the context applies injected events at frame start.
void BeginInputFrame();

}  // namespace engine::detail
