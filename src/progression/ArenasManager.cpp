#include "progression/ArenasManager.h"

using namespace engine;

void ArenasManager::Awake() {
  // The first manager stays for the whole run; a later one does nothing.
  if (Current) return;
  Current = this;
  if (!gameObject().transform().parent()) Object::DontDestroyOnLoad(&gameObject());
}

void ArenasManager::Init() {
  // TODO: read UnlockedArenas (or store the initial open list when empty) and find the
  // current arena; until the arena list exists there is nothing to take in.
  ++timesInitialised;
}
