#pragma once
// The leaderboard panel: the top of "TheUlvarors" while online, and always the player's own
// row; offline a notice and the own row from the local record.

#include <vector>

#include "kit/ScrollRectContentController.h"
#include "online/LeaderboardListing.h"
#include "online/PlayfabPlayer.h"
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
  // Shown in the list's place while online with nobody on the board yet.
  engine::Ref<engine::GameObject> emptyBoard;
  // With a controller, a row is a cheap placeholder of this size until it first scrolls
  // into sight, so a long board builds only what is seen.
  engine::Ref<ZelboHelpers::ScrollRectContentController> contentController;
  engine::Vector2 listingSize{1100, 122};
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
  engine::GameObject& AddRow(engine::Scene& scene, engine::RectTransform& container, const PlayfabPlayer& p);
  void BuildOnceSeen(ZelboHelpers::BaseScrollRectContentItem& item);
  void FillOwnRowFromRecord();
  void ShowEmptyBoard(bool show);
  bool isCurrent_ = false;
};
