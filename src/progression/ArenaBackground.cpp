#include "progression/ArenaBackground.h"

#include "online/PlayFabDataManager.h"
#include "progression/ArenasManager.h"

using namespace engine;

void ArenaBackground::Awake() {
  if (Current) return;
  Current = this;
  isCurrent_ = true;
}

void ArenaBackground::OnDestroy() {
  if (isCurrent_ && Current == this) Current.reset();
}

void ArenaBackground::Start() {
  ArenasManager* arenas = ArenasManager::Current.get();
  PlayFabDataManager* data = PlayFabDataManager::Current.get();
  Image* image = arenaBackground.get();
  if (!image) return;
  bool matches = false;
  if (arenas && data)
    for (const ArenaData& a : arenas->arenasData.Arenas)
      if (a.StreaksToUnlock == data->playFabData.UlvaroStreaks) matches = true;
  if (!matches) image->sprite = defaultSprite;
}

void ArenaBackground::UpdateArenaImage(bool isLocked) {
  Image* image = arenaBackground.get();
  if (!image) return;
  SpriteRef picture;
  if (ArenasManager* arenas = ArenasManager::Current.get()) picture = arenas->GetCurrentArenaImage(true, isLocked);
  image->sprite = picture ? picture : defaultSprite;
}
