#pragma once
// The back key for a screen that closes itself: it counts only when it went down this frame
// and the screen is the history's last entry (nothing lies above it).

#include <string>

#include "kit/NavigationManager.h"
#include "online/HouseAdController.h"
#include "platform/engine.h"

inline bool BackKeyFor(const std::string& scenePath) {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return false;
  if (HouseAdController::Current) return false;  // an advertisement lies above everything
  const ZelboHelpers::SceneInfoPtr top = ZelboHelpers::NavigationManager::LastScene();
  return top && top->name == scenePath;
}
