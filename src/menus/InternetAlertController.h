#pragma once
// The notice shown when something that needs the internet is tried offline. The opener may
// hand it its own message; OK (or the back key once it has shown) closes it.

#include "platform/engine.h"

class MenuAnimation;
namespace ZelboHelpers {
class NavigationController;
}

class InternetAlertController : public engine::Component {
 public:
  engine::Ref<ZelboHelpers::NavigationController> navigationController;
  engine::Ref<MenuAnimation> menuAnimation;
  engine::Ref<engine::Text> alertTextText;
  bool canBack = false;

  void Start() override;
  void Update() override;
  void OnOKButtonClick();

  // Opens the notice over whatever is on screen, with the standard message.
  static void Show();

 private:
  void Close();
  bool closing_ = false;
};
