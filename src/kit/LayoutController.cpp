/*
 * Picks a reference size by device class and fits it to the window's proportions, once for the
 * camera and once for the canvas. Awake caches the camera size and canvas scale that the getters
 * return. Update compares the window size with the last one seen, and on a change refreshes the
 * camera size and notifies listeners.
 */
#include "kit/LayoutController.h"

#include <algorithm>

#include "kit/SystemUtils.h"

namespace ZelboHelpers {

using engine::Screen;
using engine::Vector2;

Vector2 LayoutController::FittedSize(Vector2 reference, MatchMode mode, float w, float h) {
  const bool byHeight = mode == MatchMode::MatchReferenceHeight;
  const float r = byHeight ? std::max(reference.x, reference.y) : std::min(reference.x, reference.y);
  // A window not yet sized has no shape: keep the reference.
  if (w <= 0.f || h <= 0.f) return reference;
  // Width match of 1242 x 2208 in a 1080 x 2400 window pins x to 1242 and gives y = 1242 * 2400 /
  // 1080 = 2760.
  if ((byHeight && w < h) || (!byHeight && w >= h)) return {r * w / h, r};
  return {r, r * h / w};
}

LayoutController::DeviceType LayoutController::CurrentLayoutDevice() const {
  if (targetDevice != DeviceType::Auto) return targetDevice;
  return SystemUtils::IsPhone() ? DeviceType::Phone : DeviceType::Tablet;
}

LayoutController::MatchMode LayoutController::CurrentMatchMode() const {
  return CurrentLayoutDevice() == DeviceType::Phone ? phoneMatchMode : tabletMatchMode;
}

Vector2 LayoutController::CurrentCameraSize() const {
  const Vector2 ref = CurrentLayoutDevice() == DeviceType::Phone ? cameraPhoneReferenceSize : cameraTabletReferenceSize;
  return FittedSize(ref, CurrentMatchMode(), static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

Vector2 LayoutController::CurrentCanvasResolution() const {
  const Vector2 ref =
      CurrentLayoutDevice() == DeviceType::Phone ? canvasPhoneReferenceResolution : canvasTabletReferenceResolution;
  return FittedSize(ref, CurrentMatchMode(), static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

void LayoutController::UpdateCameras() { cameraSize_ = CurrentCameraSize().y; }

void LayoutController::UpdateCanvasScalers() {
  const float y = CurrentCanvasResolution().y;
  // A 2400-pixel window over 2760 units gives about 0.87; a zero height falls back to 1 instead of
  // dividing.
  canvasScale_ = y > 0.f ? static_cast<float>(Screen::height()) / y : 1.f;
}

void LayoutController::Awake() {
  UpdateCameras();
  UpdateCanvasScalers();
}

void LayoutController::Update() {
  const Vector2 size{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  const float dx = size.x - oldScreenSize.x, dy = size.y - oldScreenSize.y;
  // oldScreenSize starts at zero, so the first sized window counts as a change too.
  if (dx * dx + dy * dy < 1e-10f) return;
  UpdateCameras();
  OnLayoutChanged.Invoke();
  // Stored after the event, so listeners still find the previous size in oldScreenSize.
  oldScreenSize = size;
}

}  // namespace ZelboHelpers
