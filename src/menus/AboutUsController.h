#pragma once
// The about screen: who made the game, its version, the maker's page and more games.

#include <vector>

#include "platform/engine.h"

class MenuAnimation;
namespace ZelboHelpers {
class NavigationController;
}

class AboutUsController : public engine::Component {
 public:
  engine::Ref<ZelboHelpers::NavigationController> navigationController;
  engine::Ref<MenuAnimation> menuAnimation;
  std::vector<engine::Ref<engine::RectTransform>> popupObjects;
  bool canBack = false;

  void Start() override;
  void Update() override;
  void OnBackButtonClick();
  void OnGetMoreGamesButtonClick();
  void OnLinkButtonClick();

 private:
  bool closing_ = false;
};
