#pragma once
// The one table that maps every scene path of the game to its builder.

namespace scenes {

// Registers every scene builder with engine::SceneRegistry. Called once at start-up.
void RegisterGameScenes();

// The scene the game opens first.
const char* FirstScene();

}  // namespace scenes
