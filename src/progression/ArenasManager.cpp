#include "progression/ArenasManager.h"

#include "menus/MenuRequests.h"
#include "online/PlayFabDataManager.h"
#include "progression/ArenaBackground.h"

using namespace engine;

namespace {

PlayFabData* Record() {
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  return m ? &m->playFabData : nullptr;
}

void UpdateMenuBackground() {
  if (ArenaBackground* bg = ArenaBackground::Current.get()) bg->UpdateArenaImage(false);
}

}  // namespace

void ArenasManager::LoadAssets() {
  if (auto all = ArenasDataScriptible::Load(kArenasAsset)) arenasData = std::move(*all);
  if (auto open = ArenasDataScriptible::Load(kInitiallyOpenAsset)) unlockedArenas = std::move(*open);
}

void ArenasManager::Awake() {
  // The first manager stays for the whole run; a later one does nothing.
  if (Current) return;
  Current = this;
  isCurrent_ = true;
  if (!gameObject().transform().parent()) Object::DontDestroyOnLoad(&gameObject());
}

void ArenasManager::OnDestroy() {
  if (isCurrent_ && Current == this) Current.reset();
}

void ArenasManager::Init() {
  ++timesInitialised;
  PlayFabData* record = Record();
  if (!record) {
    Debug::LogWarning("ArenasManager: no player record to read the arenas from");
    return;
  }
  if (record->UnlockedArenas.empty()) {
    // With no arena open from the start there is nothing to store yet.
    if (!unlockedArenas.Arenas.empty()) SeralizeToPlayfabData();
  } else
    DeSeralizeFromPlayfaData();
  UpdateCurrentArena();
  OnArenasReloaded.Invoke();
}

void ArenasManager::SeralizeToPlayfabData() {
  PlayFabData* record = Record();
  if (!record) return;
  ArenasDataContainer container;
  container.Arenas = unlockedArenas.Arenas;
  record->UnlockedArenas = arenaJsonHandler.SerializeToJson(container);
}

void ArenasManager::DeSeralizeFromPlayfaData() {
  PlayFabData* record = Record();
  if (!record) return;
  // An unreadable list keeps the one we hold, so a damaged record never closes arenas.
  if (auto container = arenaJsonHandler.DeserializeFromJson(record->UnlockedArenas))
    unlockedArenas.CopyFromContainer(*container);
}

const ArenaData* ArenasManager::FindOpen(const std::string& id) const {
  for (const ArenaData& a : unlockedArenas.Arenas)
    if (a.Id == id) return &a;
  return nullptr;
}

bool ArenasManager::IsUnlocked(const std::string& id) const { return FindOpen(id) != nullptr; }

void ArenasManager::UpdateCurrentArena() {
  PlayFabData* record = Record();
  const ArenaData* open = record ? FindOpen(record->CurrentArenaID) : nullptr;
  currentArenaData = open ? *open : ArenaData{};
}

void ArenasManager::SwitchToArena(const std::string& id) {
  const ArenaData* open = FindOpen(id);
  currentArenaData = open ? *open : ArenaData{};
  if (PlayFabDataManager* m = PlayFabDataManager::Current.get()) {
    m->playFabData.CurrentArenaID = currentArenaData.Id;
    m->UploadPlayFabData();
  }
  UpdateMenuBackground();
  MenuRequests::SwitchPanel.Invoke(MenuRequests::kHomePanel, false);
}

SpriteRef ArenasManager::GetCurrentArenaImage(bool isLargeImage, bool isLocked) const {
  return isLargeImage ? currentArenaData.ArenaLargeBackground(isLocked) : currentArenaData.ArenaSmallBackground();
}

void ArenasManager::AdvanceInArena() {
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  if (!m) return;
  const std::vector<ArenaData>& all = arenasData.Arenas;
  // A player who never chose an arena plays in the first open one: the road goes on from
  // there, or a new player's first streak would look at the open first arena and stop.
  std::string current = currentArenaData.Id;
  if (current.empty())
    for (const ArenaData& a : all)
      if (IsUnlocked(a.Id)) {
        current = a.Id;
        break;
      }
  int i = -1;
  for (int k = 0; k < static_cast<int>(all.size()); ++k)
    if (!current.empty() && all[k].Id == current) {
      i = k;
      break;
    }
  const std::size_t next = static_cast<std::size_t>(i + 1);
  if (next >= all.size()) return;
  const ArenaData& candidate = all[next];
  // Opened once only. A player who reached the requirement before choosing an arena, or
  // while playing an earlier one, still gets the next arena at the next completed streak:
  // an exact match would leave them stuck for good.
  if (IsUnlocked(candidate.Id)) return;
  if (m->playFabData.UlvaroStreaks < candidate.StreaksToUnlock) return;

  ArenaData opened = candidate;
  opened.isUnlocked = true;
  unlockedArenas.Arenas.push_back(opened);
  SeralizeToPlayfabData();
  m->playFabData.CurrentArenaID = opened.Id;
  m->UploadPlayFabData();

  UpdateCurrentArena();
  SwitchToArena(PlayFabDataManager::Current->playFabData.CurrentArenaID);
  UpdateMenuBackground();
  MenuRequests::SwitchPanel.Invoke(MenuRequests::kArenasPanel, true);
}
