#pragma once
// The arenas the player has opened and the one in use, kept in the player record.
//
// Minimal for now: only Init(), which the backend sync calls whenever the record is loaded or
// replaced. TODO: the arena list asset, the open list (UnlockedArenas), the current arena
// (CurrentArenaID), SwitchToArena and AdvanceInArena.

#include "platform/engine.h"

class ArenasManager : public engine::Component {
 public:
  inline static engine::Ref<ArenasManager> Current;

  void Awake() override;
  // Takes in the arena state of PlayFabDataManager::Current->playFabData.
  void Init();

  // How many times the record was taken in; the sync's callers watch it.
  int timesInitialised = 0;
};
