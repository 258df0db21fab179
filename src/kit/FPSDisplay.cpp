/*
 * Builds a text line on a canvas of its own and rewrites it each frame with a running average of
 * the frame time. Create assembles the objects once; from then on Update smooths the time, re-lays
 * the label and has Format turn the result into text.
 */
#include "kit/FPSDisplay.h"

#include <cstdio>

namespace ZelboHelpers {

using namespace engine;

std::string FPSDisplay::Format(float dt) {
  char buffer[64];
  const float fps = dt > 0 ? 1.f / dt : 0.f;
  std::snprintf(buffer, sizeof buffer, "%.1f ms (%.0f fps)", dt * 1000.f, fps);
  return buffer;
}

void FPSDisplay::Update() {
  // Moves a tenth of the way to the newest frame time; from 0, steady 20 ms frames read 2, then
  // 3.8.
  deltaTime += (Time::unscaledDeltaTime() - deltaTime) * 0.1f;
  Text* text = label.get();
  if (!text) return;
  // Two percent of the height in whole units: 2208 gives 44.
  const float height = static_cast<float>(static_cast<int>(Screen::referenceSize().y) * 2 / 100);
  RectTransform& rt = text->transform();
  rt.anchorMin = {0, 1};
  rt.anchorMax = {1, 1};
  rt.pivot = {0.5f, 1};
  rt.anchoredPosition = {0, 0};
  rt.sizeDelta = {0, height};
  text->fontSize = height;
  text->color = textColor;
  text->alignment = TextAnchor::UpperLeft;
  text->text = Format(deltaTime);
}

FPSDisplay& FPSDisplay::Create() {
  Scene& persistent = SceneManager::PersistentScene();
  GameObject& root = persistent.CreateObject("FPS Display");
  root.transform().StretchToParent();
  Canvas& canvas = root.AddComponent<Canvas>();
  canvas.sortingOrder = 32000;  // above every screen and overlay
  GameObject& line = persistent.CreateObject("Line", &root.transform());
  Text& text = line.AddComponent<Text>();
  text.wrap = false;
  FPSDisplay& display = root.AddComponent<FPSDisplay>();
  display.label = text;
  return display;
}

}  // namespace ZelboHelpers
