#pragma once
// The first screen of a run. It fixes the screen settings, picks the interface language on
// the very first launch (by the country the backend reports) or restores it later, and after
// 1.7 s sends a brand-new player straight into a first game and everybody else to the main
// menu, leaving nothing in the history to go back to.

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/tween.h"

namespace ZelboHelpers {
class NavigationController;
}
class MenuAnimation;

class SplashModule : public engine::Component {
 public:
  engine::Ref<ZelboHelpers::NavigationController> navigationController;
  engine::Ref<MenuAnimation> menuAnimation;  // added at start
  std::vector<std::string> arabicCountryCodes{"DZ", "BH", "KM", "DJ", "EG", "IQ", "JO", "KW", "LB", "LY", "MR",
                                              "MA", "OM", "PS", "QA", "SA", "SO", "SD", "SY", "TN", "AE", "YE"};

  static constexpr float kFirstWait = 0.1f;
  static constexpr float kSecondWait = 1.6f;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void SetLanguageBasedOnPlatform();
  void SetEnglishLanguage();
  void SetArabicLanguage();

 private:
  void Leave();
  // The country of the player's location as the backend reported it at login; empty when none.
  static std::string ReportedCountry();
  engine::Sequence wait_;
};
