#pragma once
// Builders of the main menu's panels that live in their own files.

#include "platform/engine.h"

namespace scenes {

// Fills the arenas panel (tab 0) under `panel`.
void BuildArenasPanel(engine::Scene& scene, engine::RectTransform* panel);
// Fills the gifts panel (tab 4) under `panel`: the three daily gifts.
void BuildGiftsPanel(engine::Scene& scene, engine::RectTransform* panel);
// Fills the leaderboard panel (tab 3) under `panel`.
void BuildLeaderboardPanel(engine::Scene& scene, engine::RectTransform* panel);
// The menu's background picture, which follows the current arena.
void BuildArenaBackground(engine::Scene& scene, engine::RectTransform* parent);

}  // namespace scenes
