#pragma once
// The main menu's strip of five side-by-side panels. A tab slides every panel along by whole
// panel widths until the chosen one is in view; the strip opens on the home panel.

#include <functional>
#include <vector>

#include "platform/engine.h"
#include "platform/tween.h"

class UIPanel;

class MenuTabsController : public engine::Component {
 public:
  static inline engine::Ref<MenuTabsController> Current;

  static constexpr int kPanelCount = 5;
  static constexpr int kArenasPanel = 0;
  static constexpr int kHomePanel = 2;

  engine::Ref<engine::RectTransform> panelContainer;  // its width is the panel pitch
  std::vector<engine::Ref<UIPanel>> panels;           // index 0 to 4
  engine::Ref<UIPanel> currentActivePanel;
  float slideDuration = 0.5f;
  engine::Ease easing = engine::Ease::OutQuad;
  int currentPanelIndex = 0;  // set when a slide ends

  // Runs the arena list's scroll to the current arena when panel 0 comes into view; set by
  // the screen when panel 0 carries the arena list.
  std::function<void(bool unlock)> scrollArenaList;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void SwitchPanel(UIPanel* newPanel);
  void SwitchPanel(UIPanel* newPanel, bool unlock);
  void SetPanelIndex(int newIndex) { currentPanelIndex = newIndex; }

  bool sliding() const { return slide_.IsActive(); }

 private:
  int IndexOf(const UIPanel* panel) const;
  engine::Sequence slide_;
};
