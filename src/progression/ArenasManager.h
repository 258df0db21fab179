#pragma once
// The arenas the player has opened and the one in use. Both live in the player record: the
// open list as JSON text in UnlockedArenas, the current one as CurrentArenaID. Survives
// scene changes; Init() runs whenever the backend sync has (re)loaded the record.

#include <string>

#include "platform/engine.h"
#include "progression/ArenaData.h"
#include "progression/ArenaJsonHandler.h"
#include "progression/ArenasDataContainer.h"

class ArenasManager : public engine::Component {
 public:
  inline static engine::Ref<ArenasManager> Current;
  ArenasDataScriptible arenasData;      // every arena, in progression order
  ArenasDataScriptible unlockedArenas;  // open on a new account, then the record's list
  ArenaData currentArenaData;           // all empty when no open arena matches
  ArenaJsonHandler arenaJsonHandler;
  // Raised after the record was taken in again (a login brought the account's own record),
  // so lists and backgrounds on screen show its arenas.
  inline static engine::Event<> OnArenasReloaded;

  // Asset paths of the two lists that come with the game.
  static constexpr const char* kArenasAsset = "arenasData";
  static constexpr const char* kInitiallyOpenAsset = "unlockedArenas";
  // Fills both lists from the game's assets (what the start-up gives the manager).
  void LoadAssets();

  void Awake() override;
  void OnDestroy() override;

  void Init();
  void SeralizeToPlayfabData();
  void DeSeralizeFromPlayfaData();
  void UpdateCurrentArena();
  void SwitchToArena(const std::string& id);
  bool CanPlay() const { return true; }
  engine::SpriteRef GetCurrentArenaImage(bool isLargeImage, bool isLocked) const;
  void AdvanceInArena();

  bool IsUnlocked(const std::string& id) const;
  // How many times the record was taken in; the sync's tests watch it.
  int timesInitialised = 0;

 private:
  const ArenaData* FindOpen(const std::string& id) const;
  bool isCurrent_ = false;
};
