#pragma once
// One theme row of the store: a buy button with the price while the theme is not owned, a
// use button once it is, and the in-use mark on the theme at work.

#include <string>

#include "platform/engine.h"

class MenuStoreController;

class StoreThemeElement : public engine::Component {
 public:
  engine::Ref<engine::GameObject> buyButton;
  engine::Ref<engine::GameObject> useButton;
  engine::Ref<engine::GameObject> selectedObject;
  std::string themeId;  // the row's owned key
  int themeIndex = 0;   // in the theme collection
  int themePrice = 0;   // coins; 0: owned from the start
  engine::Ref<engine::Text> priceText;
  engine::Ref<MenuStoreController> menuStoreController;

  void Init(MenuStoreController& menuStore);
  void RefreshTheme();
  void BuyTheme();
  void UseTheme();

  bool IsOwned() const;
  bool IsInUse() const;
};
