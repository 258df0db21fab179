#pragma once
// The back key for a screen that closes itself: it counts only when it went down this frame
// and the screen is the history's last entry (nothing lies above it).

#include <string>

#include "kit/NavigationManager.h"
#include "platform/engine.h"

inline bool BackKeyFor(const std::string& scenePath) {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return false;
  const ZelboHelpers::SceneInfoPtr top = ZelboHelpers::NavigationManager::LastScene();
  return top && top->name == scenePath;
}
