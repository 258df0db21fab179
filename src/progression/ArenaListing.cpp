#include "progression/ArenaListing.h"

#include "progression/ArenasManager.h"

using namespace engine;

void ArenaListing::Init(const ArenaData& arena) {
  arenaData = arena;
  arenaId = arena.Id;
  ArenasManager* arenas = ArenasManager::Current.get();
  const bool open = arenas && arenas->IsUnlocked(arenaId);
  if (Image* img = arenaImage.get()) img->sprite = arenaData.ArenaLargeBackground(!open);
  if (GameObject* lock = lockedObject.get()) lock->SetActive(!open);
  if (Button* b = chooseArenaButton.get()) b->interactable = open;
  if (open) {
    if (GameObject* box = arenaRequirements.get()) box->SetActive(false);
  } else if (Text* t = ulvaroRequirementsText.get()) {
    t->text = std::to_string(arenaData.StreaksToUnlock);
  }
}

void ArenaListing::ChooseArena() {
  if (ArenasManager* arenas = ArenasManager::Current.get()) arenas->SwitchToArena(arenaId);
}

void ArenaListing::ChangeBackground() {
  if (Image* img = arenaImage.get()) img->sprite = arenaData.ArenaLargeBackground(false);
  if (Button* b = chooseArenaButton.get()) b->interactable = true;
}

void ArenaListing::UnlockArena() {
  if (Animator* a = unlockAnimator.get()) a->Play(kUnlockState);
}
