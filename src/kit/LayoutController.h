#pragma once
// Fits the screen's reference sizes to the device class and the window's shape, and tells
// listeners when the window changes size. The renderer letterboxes the reference canvas, so
// nothing is cut off or stretched; listeners re-lay what depends on the spare room.

#include "platform/engine.h"

namespace ZelboHelpers {

class LayoutController : public engine::Component {
 public:
  enum class DeviceType { Auto = 0, Phone = 1, Tablet = 2 };
  enum class MatchMode { MatchReferenceWidth = 0, MatchReferenceHeight = 1 };

  engine::Event<> OnLayoutChanged;
  DeviceType targetDevice = DeviceType::Auto;
  MatchMode phoneMatchMode = MatchMode::MatchReferenceWidth;
  MatchMode tabletMatchMode = MatchMode::MatchReferenceWidth;
  engine::Vector2 cameraPhoneReferenceSize{4.5f, 8.f};
  engine::Vector2 cameraTabletReferenceSize{6.f, 8.f};
  engine::Vector2 canvasPhoneReferenceResolution{1242.f, 2208.f};
  engine::Vector2 canvasTabletReferenceResolution{1536.f, 2048.f};
  engine::Vector2 oldScreenSize{0.f, 0.f};

  // `reference` fitted to a w x h screen: the short (width match) or long (height match)
  // side of the reference lies on the matching side of the screen; the other follows the shape.
  static engine::Vector2 FittedSize(engine::Vector2 reference, MatchMode mode, float w, float h);

  DeviceType CurrentLayoutDevice() const;
  MatchMode CurrentMatchMode() const;
  engine::Vector2 CurrentCameraSize() const;
  engine::Vector2 CurrentCanvasResolution() const;
  // The orthographic half-height the cameras take, and the canvas scale factor.
  float cameraOrthographicSize() const { return cameraSize_; }
  float canvasScaleFactor() const { return canvasScale_; }

  void UpdateCameras();
  void UpdateCanvasScalers();

  void Awake() override;
  void Update() override;

 private:
  float cameraSize_ = 0.f;
  float canvasScale_ = 1.f;
};

}  // namespace ZelboHelpers
