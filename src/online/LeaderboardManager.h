#pragma once
// The leaderboard panel: the top of "TheUlvarors" while online, and always the player's own
// row; offline a notice and the own row from the local record.

#include <vector>

#include "online/LeaderboardListing.h"
#include "platform/engine.h"

class LeaderboardManager : public engine::Component {
 public:
  inline static engine::Ref<LeaderboardManager> Current;
  engine::Ref<LeaderboardListing> myPlayerleaderboardListing;
  engine::Template leaderboardListingTemplate;  // makes one row under a parent
  engine::Ref<engine::RectTransform> listingContainer;
  engine::Ref<engine::Text> menuRankText;
  std::vector<engine::Ref<engine::GameObject>> instantiatedObject;
  engine::Ref<engine::GameObject> noInternetConnection;
  bool isRefreshing = false;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  void LoadLeaderboard();
  void FillPlayerLeaderboardData();
  void RefreshLeaderboard();

 private:
  void DestroyRows();
  void FillOwnRowFromRecord();
  bool isCurrent_ = false;
};
