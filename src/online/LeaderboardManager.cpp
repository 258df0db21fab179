/*
 * Lists the top players and the player's own row from what PlayFabDataManager holds. Start draws
 * whatever is there already; afterwards the manager's two events redraw the list and the own row
 * while the panel is enabled. RefreshLeaderboard empties the list and asks for new data, and the
 * answer comes back through LoadLeaderboard, which rebuilds the rows. With a content controller
 * AddRow makes empty slots, and BuildOnceSeen fills a slot when it first becomes visible.
 */
#include "online/LeaderboardManager.h"

#include "kit/ScrollRectContentItem.h"
#include "kit/ScrollRectContentLazyItem.h"
#include "kit/VerticalListLayout.h"
#include "online/PlayFabDataManager.h"
#include "state/PrefsManager.h"

using namespace engine;

void LeaderboardManager::Awake() {
  if (Current) return;
  Current = this;
  isCurrent_ = true;
}

void LeaderboardManager::OnDestroy() {
  // A second panel did not take Current in Awake, so its end must not clear the first one's entry.
  if (isCurrent_ && Current == this) Current.reset();
}

void LeaderboardManager::OnEnable() {
  if (auto* controller = contentController.get())
    controller->itemVisibilityChanged.Subscribe(*this, &LeaderboardManager::BuildOnceSeen);
  PlayFabDataManager::OnLeaderboardReceived.Subscribe(*this, [this] { LoadLeaderboard(); });
  PlayFabDataManager::OnPlayerLeaderboardReceived.Subscribe(*this, [this] { FillPlayerLeaderboardData(); });
}

void LeaderboardManager::OnDisable() {
  if (auto* controller = contentController.get()) controller->itemVisibilityChanged.Unsubscribe(*this);
  PlayFabDataManager::OnLeaderboardReceived.Unsubscribe(*this);
  PlayFabDataManager::OnPlayerLeaderboardReceived.Unsubscribe(*this);
}

void LeaderboardManager::Start() {
  LoadLeaderboard();
  FillPlayerLeaderboardData();
}

void LeaderboardManager::DestroyRows() {
  for (Ref<GameObject>& row : instantiatedObject)
    if (GameObject* o = row.get()) {
      o->SetActive(false);  // out of the layout at once
      // Detached before it is destroyed, so the container does not count old rows beside the new
      // ones.
      o->transform().SetParent(nullptr, false);
      Object::Destroy(o);
    }
  instantiatedObject.clear();
}

void LeaderboardManager::ShowEmptyBoard(bool show) {
  if (GameObject* line = emptyBoard.get()) line->SetActive(show);
}

void LeaderboardManager::FillOwnRowFromRecord() {
  // Stands in for the server's entry: rank and streaks come from the saved record, the name from
  // the preferences.
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  LeaderboardListing* own = myPlayerleaderboardListing.get();
  if (!m || !own) return;
  own->SetPlayerData(m->playFabData.Rank, PrefsManager::PlayerName(), m->playFabData.UlvaroStreaks);
}

void LeaderboardManager::LoadLeaderboard() {
  DestroyRows();
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  if (!m) return;
  if (m->isLoggedInToPlayFab && m->isConnectedToPlayFab) {
    if (GameObject* notice = noInternetConnection.get()) notice->SetActive(false);
    RectTransform* container = listingContainer.get();
    Scene* scene = gameObject().scene();
    if (container && scene && leaderboardListingTemplate) {
      for (const PlayfabPlayer& p : m->topPlayers) instantiatedObject.emplace_back(&AddRow(*scene, *container, p));
      if (auto* controller = contentController.get()) {
        // The old items point to rows destroyed above, so the list is rebuilt whole before the
        // controller refreshes.
        controller->contentItems.clear();
        for (Ref<GameObject>& row : instantiatedObject)
          controller->contentItems.emplace_back(row->GetComponent<ZelboHelpers::BaseScrollRectContentItem>());
        controller->Refresh(true);
      } else if (auto* layout = container->gameObject().GetComponent<ZelboHelpers::VerticalListLayout>()) {
        layout->Arrange();
      }
    }
    ShowEmptyBoard(instantiatedObject.empty());
    isRefreshing = false;
  } else {
    ShowEmptyBoard(false);
    if (GameObject* notice = noInternetConnection.get()) notice->SetActive(true);
    FillOwnRowFromRecord();
  }
  // Written online and offline alike, from the record's rank; 0 means not placed yet.
  if (Text* t = menuRankText.get()) t->text = std::to_string(m->playFabData.Rank);
}

GameObject& LeaderboardManager::AddRow(Scene& scene, RectTransform& container, const PlayfabPlayer& p) {
  // Copied, like the player, because the lambda is kept in the slot's template and may run after
  // this call and its references are gone.
  const Template rowTemplate = leaderboardListingTemplate;
  auto build = [rowTemplate, p](Scene& s, RectTransform* parent) -> GameObject& {
    GameObject& row = rowTemplate.Instantiate(s, parent);
    row.transform().localScale = {1, 1, 1};
    row.transform().SetLocalPosition({0, 0, 0});
    if (auto* listing = row.GetComponent<LeaderboardListing>()) listing->SetPlayerData(p.rank, p.name, p.score);
    return row;
  };
  // Without a controller no visibility change would ask a slot to build, so the row is made at
  // once.
  if (!contentController) return build(scene, &container);
  GameObject& slot = scene.CreateObject("Leaderboard Slot", &container);
  slot.transform().sizeDelta = listingSize;
  auto& lazy = slot.AddComponent<ZelboHelpers::ScrollRectContentLazyItem>();
  lazy.childItemPrefab = Template([build](Scene& s, RectTransform* parent) -> GameObject& {
    GameObject& row = build(s, parent);
    // The row's list item has nothing of its own to switch: out of sight its slot is
    // switched off whole (BuildOnceSeen), which hides every piece at once.
    row.AddComponent<ZelboHelpers::ScrollRectContentItem>();
    return row;
  });
  return slot;
}

void LeaderboardManager::BuildOnceSeen(ZelboHelpers::BaseScrollRectContentItem& item) {
  const bool visible = item.ItemVisibility == ZelboHelpers::ScrollRectContentVisibility::Visible;
  // A slot out of sight is switched off whole, so a long board costs the frame little; the
  // list's layout keeps its place.
  item.gameObject().SetActive(visible);
  // Only the first sight builds the row; later ones just switch the slot on again.
  if (visible && !item.IsInitialized) item.Initialize();
}

void LeaderboardManager::FillPlayerLeaderboardData() {
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  LeaderboardListing* own = myPlayerleaderboardListing.get();
  if (!m || !own) return;
  // An empty id means the own entry has not arrived from the server yet, so the saved record fills
  // in.
  if (!m->myPlayer._ID.empty())
    own->SetPlayerData(m->myPlayer.rank, m->myPlayer.name, m->myPlayer.score);
  else
    FillOwnRowFromRecord();
}

void LeaderboardManager::RefreshLeaderboard() {
  if (isRefreshing) return;
  isRefreshing = true;
  if (PlayFabDataManager* m = PlayFabDataManager::Current.get()) {
    // Emptied here as well, since GetLeaderboard returns before its own clearing while offline.
    m->topPlayers.clear();
    m->GetLeaderboard();
    m->GetPlayerLeaderboard();
  }
  // Not "nobody yet" while the new board is on its way.
  ShowEmptyBoard(false);
  DestroyRows();
}
