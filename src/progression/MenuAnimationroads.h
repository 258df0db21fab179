#pragma once
// The road screen's menu animator: the shared slide-in and slide-out of the menu pieces with
// a cover that keeps touches off the screen while they run (and through the first visit,
// until its tutorial has been read).

#include "menus/MenuAnimation.h"

class MenuAnimationroads : public MenuAnimation {
 public:
  engine::Ref<engine::RectTransform> msk;    // the road's lit trail, scaled in
  engine::Ref<engine::RectTransform> Entry;  // the play button, scaled in
  engine::Ref<engine::RectTransform> playSoloTransform;
  engine::Ref<engine::RectTransform> playSoloStartTransform;
  engine::Ref<engine::RectTransform> startPosition1;  // no behaviour
  engine::Ref<engine::RectTransform> finalPosition2;  // no behaviour
  engine::Ref<engine::GameObject> blockButton;        // the cover
  engine::Ref<MenuAnimationroads> menuAnimation;      // added by StartAnim

  // As the shared animator's, with the cover shown first; a returning player (LaunchCount
  // above 1) loses the cover as soon as the slide is built.
  engine::Sequence ShowMenu(bool isTheSameLevel, float backgroundOpacity);
  engine::Sequence HideMenu(bool isTheSameLevel, float backgroundOpacity);
  engine::Sequence StartAnim();

 private:
  void ShowCover(bool shown);
};
