#pragma once
// Applies the player's table theme to the tiles of the game screen and shows the table
// background.

#include <functional>

#include "platform/engine.h"

struct ThemeView;

class ThemesViewController : public engine::Component {
 public:
  int currentThemeIndex = 1;
  engine::Ref<engine::Image> backgroundImage;  // the table background
  engine::Ref<engine::RectTransform> rocksRoot;  // tiles under it take the theme; none: this object
  std::function<void()> themeHintClosing;  // invoked when a network game falls back to theme 0

  void Start() override;

  void SetStartTheme();
  void ApplyTheme(int index);

 private:
  bool themeApplied_ = false;
};
