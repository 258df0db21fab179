#pragma once
// What screens outside the main menu ask of it. The menu's panel strip and tab bar subscribe
// while they live; with no menu loaded a request simply goes unheard.

#include "platform/engine.h"

struct MenuRequests {
  // Show panel `index` of the strip; `unlock` plays the current arena's unlock on the way.
  inline static engine::Event<int, bool> SwitchPanel;
  // Show (true) or hide the tab bar.
  inline static engine::Event<bool> ShowTabs;
  // The tab bar's `isInMainMenu` mark: true from screens going back to the menu.
  inline static engine::Event<bool> MarkTabsInMainMenu;

  static constexpr int kArenasPanel = 0;
  static constexpr int kHomePanel = 2;
};
