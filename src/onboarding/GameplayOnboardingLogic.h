#pragma once
// The gameplay tutorial's rules for the match: told when the deal has finished (it listens to
// the match driver) and when the human has nothing to play, it decides what to show and
// releases the first turn.
//
// TODO: the introduction, the [6|6] pointer and the streak step come with the gameplay
// onboarding. Until then the deal's end releases the game at once.

#include <string>

#include "platform/engine.h"

class GameModuleController;

class GameplayOnboardingLogic : public engine::Component {
 public:
  static inline engine::Ref<GameplayOnboardingLogic> Current;
  engine::Ref<GameModuleController> gameModuleController;

  void Awake() override {
    if (!Current) Current = this;
  }
  void Start() override;
  void RocksFinishedDistributing();
  bool AlreadyShown(const std::string& stepName) const;
  void ShowNoMatchingRocks();
};
