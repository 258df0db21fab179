/*
 * Builds the rows from the manager's full list, marks the arena in use, and throws the rows away
 * to build them anew when the arenas are reloaded. Start makes the first build; until a build has
 * got under way, reload events are ignored. Scrolling runs as a coroutine that finds its row by
 * arena id.
 */
#include "progression/ArenaView.h"

#include <algorithm>

#include "kit/VerticalListLayout.h"
#include "progression/ArenasManager.h"

using namespace engine;

void ArenaView::OnEnable() {
  ArenasManager::OnArenasReloaded.Subscribe(*this, [this] {
    if (built_) RefreshArenas();
  });
}

void ArenaView::OnDisable() { ArenasManager::OnArenasReloaded.Unsubscribe(*this); }

void ArenaView::Start() { BuildRows(); }

void ArenaView::BuildRows() {
  RectTransform* container = listingsContainer.get();
  ArenasManager* arenas = ArenasManager::Current.get();
  if (!container || !arenaListingTemplate || !arenas) return;
  Scene* scene = gameObject().scene();
  if (!scene) return;
  // Set only once everything the build needs is at hand, so an earlier return leaves the view
  // counted as not built.
  built_ = true;
  const std::vector<ArenaData>& all = arenas->arenasData.Arenas;
  for (const ArenaData& arena : all) {
    GameObject& row = arenaListingTemplate.Instantiate(*scene, container);
    ArenaListing* listing = row.GetComponent<ArenaListing>();
    if (!listing) {
      Debug::LogError("ArenaView: the row template makes no ArenaListing");
      Object::Destroy(&row);
      continue;
    }
    arenaListings.emplace_back(listing);
    listing->Init(arena);
    listing->MarkCurrent(arenas->currentArenaData.Id);
  }
  if (auto* layout = container->gameObject().GetComponent<ZelboHelpers::VerticalListLayout>()) layout->Arrange();
}

void ArenaView::RefreshArenas() {
  for (Ref<ArenaListing>& row : arenaListings)
    if (ArenaListing* l = row.get()) {
      // Out of the layout at once; gone at the frame's end.
      l->gameObject().SetActive(false);
      Object::Destroy(&l->gameObject());
    }
  // BuildRows appends, so without this the dead entries would stay in front and shift the index
  // that scrolling relies on.
  arenaListings.clear();
  BuildRows();
}

void ArenaView::ScrollToArena(const std::string& arenaId, bool unlock) {
  StartCoroutine(ScrollToArenaRoutine(arenaId, unlock));
}

// Takes the id by value: the coroutine outlives the call that started it, and a reference could
// dangle after the wait.
Routine ArenaView::ScrollToArenaRoutine(std::string arenaId, bool unlock) {
  co_await WaitForEndOfFrame{};
  // The arena in use may have changed since the rows were built, so the marks are set again first.
  if (ArenasManager* arenas = ArenasManager::Current.get())
    for (Ref<ArenaListing>& row : arenaListings)
      if (ArenaListing* l = row.get()) l->MarkCurrent(arenas->currentArenaData.Id);
  const int n = static_cast<int>(arenaListings.size());
  for (int k = 0; k < n; ++k) {
    ArenaListing* row = arenaListings[k].get();
    if (!row || row->arenaId != arenaId) continue;
    if (ScrollRect* scroll = scrollRect.get()) {
      scroll->StopMovement();
      // Row k of n goes to 1 - k/n, where 1 is the top: with 5 rows, row 0 gives 1, row 2 gives
      // 0.6 and row 4 gives 0.2.
      scroll->SetVerticalNormalizedPosition(std::clamp(1.f - static_cast<float>(k) / static_cast<float>(n), 0.f, 1.f));
    }
    if (unlock) row->UnlockArena();
    co_return;
  }
}
