#include "progression/ArenaBackground.h"

#include "progression/ArenasManager.h"

using namespace engine;

void ArenaBackground::Awake() {
  ArenasManager::OnArenasReloaded.Subscribe(*this, [this] { UpdateArenaImage(false); });
  if (Current) return;
  Current = this;
  isCurrent_ = true;
}

void ArenaBackground::OnDestroy() {
  if (isCurrent_ && Current == this) Current.reset();
}

// The arena in play, or the default picture when there is none. (Comparing the streak count
// with the arenas' requirements instead would drop a chosen arena's picture for most counts.)
void ArenaBackground::Start() { UpdateArenaImage(false); }

void ArenaBackground::UpdateArenaImage(bool isLocked) {
  Image* image = arenaBackground.get();
  if (!image) return;
  SpriteRef picture;
  if (ArenasManager* arenas = ArenasManager::Current.get()) picture = arenas->GetCurrentArenaImage(true, isLocked);
  image->sprite = picture ? picture : defaultSprite;
}
