/*
 * Fills one row from an arena and from what ArenasManager reports as open, then changes it on
 * request. Init must come first, since the picture, the choice and the mark all use the arena and
 * id it stores. ChangeBackground alters only the picture and the button; the manager's open list
 * stays as it is.
 */
#include "progression/ArenaListing.h"

#include <algorithm>

#include "platform/localization.h"
#include "progression/ArenasManager.h"

using namespace engine;

namespace {

// The same texture, cut to a band of the given ratio.
SpriteRef Band(const SpriteRef& full, float aspect, float centre) {
  if (!full || aspect <= 0) return full;
  const Rect r = full->rect;
  const float height = r.width / aspect;
  if (height >= r.height) return full;
  // Works on a copy, so the shared picture keeps its full rect.
  auto band = std::make_shared<Sprite>(*full);
  // For a 600 by 1000 picture at ratio 2 the band is 300 high: centre 0.5 puts its top at 350,
  // while centre 0 would give -150, which the clamp lifts to 0.
  const float top = std::clamp(r.y + r.height * centre - height / 2, r.y, r.y + r.height - height);
  band->rect = {r.x, top, r.width, height};
  return band;
}

}  // namespace

void ArenaListing::ShowPicture(bool isLocked) {
  if (Image* img = arenaImage.get()) img->sprite = Band(arenaData.ArenaLargeBackground(isLocked), imageAspect, imageBandCentre);
}

void ArenaListing::MarkCurrent(const std::string& currentArenaId) {
  // An empty id is never marked, even while no arena is in use and both ids are empty.
  if (GameObject* mark = currentMark.get()) mark->SetActive(!arenaId.empty() && arenaId == currentArenaId);
}

void ArenaListing::Init(const ArenaData& arena) {
  arenaData = arena;
  arenaId = arena.Id;
  ArenasManager* arenas = ArenasManager::Current.get();
  // Without a manager the row counts as closed.
  const bool open = arenas && arenas->IsUnlocked(arenaId);
  ShowPicture(!open);
  if (Text* name = arenaNameText.get()) BindText(*name, LocalizedString(kNamesTable, arenaId));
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
  ShowPicture(false);
  if (Button* b = chooseArenaButton.get()) b->interactable = true;
}

void ArenaListing::UnlockArena() {
  if (Animator* a = unlockAnimator.get()) a->Play(kUnlockState);
}
