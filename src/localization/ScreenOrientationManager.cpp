/*
 * Places the coins once at start; a safe-area y of 60 gives -54.
 */
#include "localization/ScreenOrientationManager.h"

void ScreenOrientationManager::Start() {
  if (engine::RectTransform* coins = coinsContainer.get())
    coins->anchoredPosition = {0, -0.5f * engine::Screen::safeArea().y - 24};
}
