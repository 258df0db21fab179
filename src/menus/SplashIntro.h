#pragma once
// What the splash shows while it waits: the logo pops in over slowly turning rays and the
// loading bar fills for as long as the splash stays.

#include "platform/engine.h"

class SplashIntro : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> logo;
  engine::Ref<engine::RectTransform> rays;
  engine::Ref<engine::Image> loadingFill;  // a horizontally filled image
  float loadingDuration = 1.7f;

  void Start() override;
};
