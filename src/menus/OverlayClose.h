#pragma once
// Closing a dialog: its card leaves with the menu animator, then it goes back with the answer.

#include <any>

#include "kit/NavigationController.h"
#include "menus/MenuAnimation.h"
#include "platform/engine.h"

inline void HideThenNavigateBack(const engine::Ref<MenuAnimation>& animation,
                                 const engine::Ref<ZelboHelpers::NavigationController>& navigation, std::any answer) {
  auto back = [navigation, answer = std::move(answer)] {
    if (auto* nav = navigation.get()) nav->NavigateBack(nullptr, -1, answer);
  };
  if (MenuAnimation* anim = animation.get()) anim->HideMenu(false, -1).OnComplete(back);
  else back();
}
