#include "online/LeaderboardManager.h"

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
  if (isCurrent_ && Current == this) Current.reset();
}

void LeaderboardManager::OnEnable() {
  PlayFabDataManager::OnLeaderboardReceived.Subscribe(*this, [this] { LoadLeaderboard(); });
  PlayFabDataManager::OnPlayerLeaderboardReceived.Subscribe(*this, [this] { FillPlayerLeaderboardData(); });
}

void LeaderboardManager::OnDisable() {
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
      Object::Destroy(o);
    }
  instantiatedObject.clear();
}

void LeaderboardManager::FillOwnRowFromRecord() {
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
      for (const PlayfabPlayer& p : m->topPlayers) {
        GameObject& row = leaderboardListingTemplate.Instantiate(*scene, container);
        instantiatedObject.emplace_back(&row);
        row.transform().localScale = {1, 1, 1};
        row.transform().SetLocalPosition({0, 0, 0});
        if (auto* listing = row.GetComponent<LeaderboardListing>()) listing->SetPlayerData(p.rank, p.name, p.score);
      }
      if (auto* layout = container->gameObject().GetComponent<ZelboHelpers::VerticalListLayout>()) layout->Arrange();
    }
    isRefreshing = false;
  } else {
    if (GameObject* notice = noInternetConnection.get()) notice->SetActive(true);
    FillOwnRowFromRecord();
  }
  if (Text* t = menuRankText.get()) t->text = std::to_string(m->playFabData.Rank);
}

void LeaderboardManager::FillPlayerLeaderboardData() {
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  LeaderboardListing* own = myPlayerleaderboardListing.get();
  if (!m || !own) return;
  if (!m->myPlayer._ID.empty())
    own->SetPlayerData(m->myPlayer.rank, m->myPlayer.name, m->myPlayer.score);
  else
    FillOwnRowFromRecord();
}

void LeaderboardManager::RefreshLeaderboard() {
  if (isRefreshing) return;
  isRefreshing = true;
  if (PlayFabDataManager* m = PlayFabDataManager::Current.get()) {
    m->topPlayers.clear();
    m->GetLeaderboard();
    m->GetPlayerLeaderboard();
  }
  DestroyRows();
}
