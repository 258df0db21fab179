#pragma once
// The gameplay tutorial's rules: told by the match when the deal has finished and when the
// human has nothing to play, it decides which step comes up, holds the first turn until the
// introduction is over and points at the [6|6]. The pop-ups' buttons call it too.

#include <string>

#include "platform/engine.h"

class GameModuleController;
class RockView;
class PlayableHints;

class GameplayOnboardingLogic : public engine::Component {
 public:
  static inline engine::Ref<GameplayOnboardingLogic> Current;
  engine::Ref<GameModuleController> gameModuleController;
  float handXOffest = 0;
  float handYOffset = 0;
  // Where the swipe hint drags a tile that fits both ends: the places of the ends.
  engine::Ref<PlayableHints> hints;
  // Where the hint hand flashes when the player is asked to draw: the boneyard's panel.
  engine::Ref<engine::RectTransform> boneyardPoint;

  void Awake() override {
    if (!Current) Current = this;
  }
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void RocksFinishedDistributing();
  bool AlreadyShown(const std::string& stepName) const;
  void BeginOnboarding();
  void ShowHighestBonesOnboarding();
  void ShowStreakOnboarding();
  void ShowNoMatchingRocks();
  void ContinueNoRocksOnboarding();
  void AdvanceOnboarding();
  void HideThirdOnboardingStep();
  void HideCurrentOnboardingStep();

  static constexpr float kPickRockDelay = 4.f;  // game time from "NoRock" to "PickRock"

 private:
  GameModuleController* Driver();
  RockView* HumansDoubleSix();
  void StartGame();
  // The first time the human's turn offers a tile that fits both ends.
  void OfferBothEnds();
  void EndWithTheGame();
  bool bothEndsHint_ = false;
  bool gameEnded_ = false;
};
