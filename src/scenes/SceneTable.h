#pragma once
// The one table that maps every scene path of the game to its builder.

#include <string>
#include <vector>

#include "platform/engine.h"

namespace scenes {

struct SceneEntry {
  const char* path;
  // None: the screen is not built yet and opens as a logged stand-in.
  engine::SceneRegistry::Builder builder;
};

// Every scene of the game, in the order of the scene names.
const std::vector<SceneEntry>& GameSceneTable();

// Registers every entry of the table with engine::SceneRegistry. Called once at start-up.
void RegisterGameScenes();

// The scene the game opens first.
const char* FirstScene();

// Loads a base screen in place of every open one, with what the screens that lead to it
// set first: the game screen opens with the settings of a solo two-player game, as the
// splash and the main menu's Play button set them.
void OpenScene(const std::string& path);

}  // namespace scenes
