#pragma once
// A question with yes and no. The opener may hand it the question's text; it closes with
// true (yes) or false (no, or the back key once it has shown).

#include "platform/engine.h"

class MenuAnimation;
namespace ZelboHelpers {
class NavigationController;
}

class YesNoAlertController : public engine::Component {
 public:
  engine::Ref<ZelboHelpers::NavigationController> navigationController;
  engine::Ref<MenuAnimation> menuAnimation;
  engine::Ref<engine::Text> alertTextText;
  bool canBack = false;

  void Start() override;
  void Update() override;
  void OnYesButtonClick();
  void OnNoButtonClick();

 private:
  void Close(bool answer);
  bool closing_ = false;
};
