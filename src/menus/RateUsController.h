#pragma once
// The rate-us prompt: yes opens the game's page in the store, no stops asking, maybe later
// asks again after a few more wins.

#include "platform/engine.h"

class MenuAnimation;
namespace ZelboHelpers {
class NavigationController;
}

class RateUsController : public engine::Component {
 public:
  engine::Ref<ZelboHelpers::NavigationController> navigationController;
  engine::Ref<MenuAnimation> menuAnimation;
  bool canBack = false;

  void Start() override;
  void Update() override;
  void OnYesButtonClick();
  void OnNoButtonClick();
  void OnMaybeLaterButtonClick();

 private:
  void Close(bool answer);
  bool closing_ = false;
};
