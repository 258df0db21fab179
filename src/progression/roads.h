#pragma once
// The arena road: five stages and the arena along a road, the player's pin at the stage
// that matches the games won so far, road points for every visit, a four-step tutorial on
// the first visits, and the ways to a game, the coin store and back.

#include <vector>

#include "platform/engine.h"
#include "platform/tween.h"

class MenuAnimationroads;
namespace ZelboHelpers {
class NavigationController;
}

class roads : public engine::Component {
 public:
  engine::Ref<MenuAnimationroads> menuAnimation;
  static inline engine::Ref<roads> Instance;
  std::vector<engine::Ref<engine::GameObject>> playerList;  // no behaviour
  engine::Ref<engine::Image> PlayerAvatar;                  // the picture in the pin
  engine::Ref<engine::GameObject> particleSystem;           // no behaviour
  engine::Ref<engine::Image> Avatar;                        // the player's pin on the road
  // The road's six pictures (five stages, the arena) in the look of each ten-wins band.
  std::vector<engine::SpriteRef> ArenaStage1, ArenaStage2, ArenaStage3, ArenaStage4, ArenaStage5, ArenaStage6,
      ArenaStage7, ArenaStage8, ArenaStage9;
  engine::Ref<engine::RectTransform> firsttutorialpopups;
  engine::Ref<engine::RectTransform> secondtutorialpopups;
  engine::Ref<engine::RectTransform> third;
  engine::Ref<engine::RectTransform> four;
  engine::Ref<engine::Image> fir, sec, thi, fou, five;  // the glow of the stage reached
  engine::Ref<engine::Image> ara;                       // the arena's rays
  std::vector<engine::Ref<engine::Image>> baseImage;    // the road's six pictures now
  engine::Ref<engine::Image> Mask;
  engine::Ref<engine::GameObject> blockbtn;  // the touch-blocking cover
  engine::Ref<engine::Button> b1, b2, b3, b4, b5, b6;
  engine::Ref<engine::GameObject> b7;  // the start flag, seen before any stage is reached
  bool canBack = false;
  engine::Ref<engine::CanvasGroup> Main;
  engine::Ref<engine::Text> coinsCountText;
  static inline bool pressed = false;  // a touch or click this frame
  engine::Ref<engine::Image> Hand;
  engine::Ref<ZelboHelpers::NavigationController> navigationController;
  engine::Ref<engine::GameObject> NotEnoughcoin;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;

  void showtutorial();
  void HideTutorial();
  void HideTutorial1();
  void HideTutorial2();
  void OnStagePressButton();
  void HideNoOnternetLabel();
  void UnLoadScene();
  void changeArenaiMAGE();
  engine::Routine StartAnimation();

  // The marker's local y at each stage row (stages 2 to 5, then the arena).
  static constexpr float kMarkerStage2 = 403.9f, kMarkerStage3 = 659.7f, kMarkerStage4 = 917.4f,
                         kMarkerArena = 1436.0f;

 private:
  void AfterShow();
  void ApplyStageTable();
  const std::vector<engine::SpriteRef>* StagePictures(int band) const;
  std::vector<engine::Ref<engine::Button>> Buttons() const;
  void SwitchButtons(bool working);
  void ScaleEntryAndMask();
  bool leaving_ = false;
};
