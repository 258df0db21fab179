#pragma once
// One row of the arena list: the arena's large picture, grey with a lock and the streaks it
// needs while closed, and the button that chooses it once open.

#include <string>

#include "platform/engine.h"
#include "progression/ArenaData.h"

class ArenaListing : public engine::Component {
 public:
  std::string arenaId;
  engine::Ref<engine::Image> arenaImage;
  engine::Ref<engine::Text> ulvaroRequirementsText;
  engine::Ref<engine::GameObject> lockedObject;
  engine::Ref<engine::GameObject> arenaRequirements;
  engine::Ref<engine::Button> chooseArenaButton;
  engine::Ref<engine::Animator> unlockAnimator;  // its state "Unlock" is wired by the scene
  ArenaData arenaData;

  static constexpr const char* kUnlockState = "Unlock";

  void Init(const ArenaData& arena);
  void ChooseArena();
  void ChangeBackground();
  void UnlockArena();
};
