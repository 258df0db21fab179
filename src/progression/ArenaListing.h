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
  // The row is wider than the portrait picture: it shows the picture's band of this
  // width-to-height ratio around `imageBandCentre` (0 top, 1 bottom); 0 shows it whole.
  float imageAspect = 0;
  float imageBandCentre = 0.5f;
  engine::Ref<engine::GameObject> currentMark;  // shown on the arena in play
  engine::Ref<engine::Text> arenaNameText;      // the arena's name: entry Id of table "Arenas"

  static constexpr const char* kUnlockState = "Unlock";
  static constexpr const char* kNamesTable = "Arenas";

  void Init(const ArenaData& arena);
  void ChooseArena();
  void ChangeBackground();
  void UnlockArena();
  void MarkCurrent(const std::string& currentArenaId);

 private:
  void ShowPicture(bool isLocked);
};
