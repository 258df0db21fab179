#pragma once
// The tab bar above the main menu's panels. It fades out while an overlay covers the menu
// and opens the reward scenes of the menu's own payouts.

#include "kit/SceneInfo.h"
#include "platform/engine.h"

class TabsCanvas : public engine::Component {
 public:
  static inline engine::Ref<TabsCanvas> Current;

  engine::Ref<engine::CanvasGroup> canvasGroup;
  // Set true by screens that return to the main menu, false by those that cover it.
  bool isInMainMenu = true;

  static constexpr float kFadeDuration = 0.1f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowCanvas(bool value);
  // `credited`: the opener has credited the coins already; the scene only shows them.
  void ShowCoinsRewardScene(int amount, bool credited = false);
  // `credited`: the opener has credited the hearts already; the scene only shows them.
  void ShowHeartsRewardScene(int amount, bool credited = false);
  void ShowHideCanvas(const ZelboHelpers::SceneResult& result);

  // Screens that cover the menu and give it back (isInMainMenu and the bar together).
  static void Cover();
  static void Uncover();
};
