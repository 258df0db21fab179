#pragma once
// The store: a coins tab with coins for a rewarded advertisement, and a themes tab whose rows
// buy table themes with coins and choose the one the games use. The main menu's themes panel
// carries one too, without the coins tab.

#include <string>
#include <vector>

#include "platform/engine.h"

class StoreThemeElement;

class MenuStoreController : public engine::Component {
 public:
  std::vector<engine::Template> storeThemeElements;  // row templates, in row order
  std::vector<engine::Ref<StoreThemeElement>> currentStoreThemeElements;
  engine::Ref<engine::RectTransform> themesContainer;
  engine::Ref<engine::Image> coinsButtonImage;
  engine::Ref<engine::Image> themesButtonImage;
  engine::SpriteRef onSprite;
  engine::SpriteRef offSprite;
  engine::Ref<engine::GameObject> coinsObjectFromPrevScene;
  engine::Ref<engine::GameObject> NoInternetConnection;
  engine::Ref<engine::GameObject> NotEnoughcoin;

  static constexpr int kThemeRows = 12;
  static constexpr int kAdReward = 100;
  static constexpr float kNoticeSeconds = 2.0f;

  // Raised after a theme is bought or chosen, so every open store shows the same rows.
  inline static engine::Event<MenuStoreController*> ThemesChanged;

  void Start() override;
  void Update() override;

  void GoBack();
  void HideNoOnternetLabel();
  void HideNoenough();
  void OpenCoinsStore();
  void OpenThemesStore();
  void OnRewardedCoinsClick();

  void InitThemes();
  void BuyTheme(int themeIndex, std::string themeId, int themePrice);
  void RefreshThemes();
  void SelectTheme(int themeIndex, std::string themeId);

 private:
  void ShowNotice(const engine::Ref<engine::GameObject>& notice, const char* name, void (MenuStoreController::*hide)());
  void OnThemesChanged(MenuStoreController* by);
  int waitingRewards_ = -1;  // offline rewards waiting when the video was asked for; -1: none asked
};

// The tab buttons of the store: each shows its own panel and hides the other.
class StoreTabButton : public engine::Component {
 public:
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::GameObject> otherPanel;
  bool coinsTab = true;
  engine::Ref<MenuStoreController> store;

  void OnClick();
};
