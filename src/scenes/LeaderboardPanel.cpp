// The leaderboard panel of the main menu: the ten players with the most completed streaks,
// medals for the first three, and the player's own place at the foot; offline a notice.

#include <cmath>

#include "kit/ScrollEdgeFade.h"
#include "online/LeaderboardListing.h"
#include "online/LeaderboardManager.h"
#include "scenes/MainMenuPanels.h"
#include "scenes/PanelLayout.h"
#include "scenes/kit/ScreenKit.h"

namespace scenes {

using namespace engine;

namespace {

constexpr const char* kTable = "Profile";
constexpr float kRowWidth = 1100, kRowHeight = 122, kRowPitch = 132;
constexpr float kHeaderY = 338;
constexpr float kListTop = 380;
constexpr float kOwnRowHeight = 170;

// One row: the rank or a medal, the name and the completed streaks.
LeaderboardListing& BuildRow(Scene& scene, GameObject& row, bool own) {
  RectTransform* r = &row.transform();
  const Vector2 size = r->sizeDelta;
  kit::Picture(row, own ? "Panels/board_row_own" : "Panels/board_row");
  LeaderboardListing& listing = row.AddComponent<LeaderboardListing>();
  const float y = size.y / 2 - 3;
  kit::Picture(scene, "Rank Plate", r, {100, y}, {150, 90}, "Panels/rank_pill");
  Text& rank = kit::ValueLabel(scene, "Rank", r, {100, y}, {140, 80}, kit::Counter().Size(50), "#");
  Image& medal = kit::Picture(scene, "Medal", r, {100, y - 4}, {96, 109}, "Panels/medal_1", kit::Fit::KeepAspect);
  Text& name = kit::ValueLabel(scene, "Name", r, {540, y}, {640, 90}, kit::Counter().Size(52).Wrap(false));
  kit::Picture(scene, "Streak", r, {930, y}, {70, 70}, "Panels/streak", kit::Fit::KeepAspect);
  Text& score = kit::ValueLabel(scene, "Score", r, {1025, y}, {120, 80}, kit::Counter().Size(54), "0");
  if (own)
    kit::Label(scene, "You", r, {540, 22}, {300, 44}, {kTable, "You"},
               kit::Body().Size(32).Fill(Color::FromHex(0xFFE9A0)).Bold());
  listing.playerRankText = rank;
  listing.playerNameText = name;
  listing.playerScoreText = score;
  listing.image = medal;
  listing.Badges = {Resources::LoadSprite("Panels/medal_1"), Resources::LoadSprite("Panels/medal_2"),
                    Resources::LoadSprite("Panels/medal_3")};
  return listing;
}

GameObject& BuildListRow(Scene& scene, RectTransform* parent) {
  GameObject& row = kit::Place(scene, "Leaderboard Row", parent, {0, 0}, {kRowWidth, kRowHeight});
  BuildRow(scene, row, false);
  return row;
}

void BuildHeader(Scene& scene, RectTransform* r, float width) {
  const kit::LabelStyle style = kit::Body().Size(36).Fill(Color::FromHex(0xAEB8E0)).Bold();
  const float left = (width - kRowWidth) / 2;
  kit::Label(scene, "Rank", r, {left + 100, kHeaderY}, {200, 50}, {kTable, "HeaderRank"}, style);
  kit::Label(scene, "Player", r, {left + 540, kHeaderY}, {500, 50}, {kTable, "HeaderPlayer"}, style);
  kit::Label(scene, "Streaks", r, {left + 980, kHeaderY}, {220, 50}, {kTable, "HeaderStreaks"}, style);
}

// A plate in the list's place: offline, or nobody on the board yet.
GameObject& BuildNotice(Scene& scene, RectTransform* r, kit::At at, const char* name, const char* sign,
                        const char* titleKey, const char* lineKey) {
  GameObject& notice = kit::Place(scene, name, r, at, {1000, 420});
  RectTransform* n = &notice.transform();
  kit::Picture(scene, "Plate", n, {500, 250}, {1000, 340}, "Panels/notice");
  kit::Picture(scene, "Sign", n, {500, 90}, {180, 180}, sign, kit::Fit::KeepAspect);
  kit::Label(scene, "Title", n, {500, 230}, {900, 90}, {kTable, titleKey}, kit::Title().Size(60));
  kit::Label(scene, "Line", n, {500, 330}, {900, 120}, {kTable, lineKey}, kit::Body().Size(40));
  notice.SetActive(false);
  return notice;
}

}  // namespace

void BuildLeaderboardPanel(Scene& scene, RectTransform* panel) {
  const Vector2 size = panel->rect().size();
  GameObject& root = kit::Stretch(scene, "Leaderboard", panel);
  RectTransform* r = &root.transform();
  BuildPanelTitle(scene, r, {kTable, "LeaderboardTitle"}, {kTable, "LeaderboardLine"});
  BuildHeader(scene, r, size.x);

  const float ownY = size.y - PanelLayout::kBottomMargin - kOwnRowHeight / 2 - 10;
  const float listHeight = ownY - kOwnRowHeight / 2 - 20 - kListTop;
  GameObject& list = kit::Place(scene, "List", r, {size.x / 2, kListTop + listHeight / 2}, {kRowWidth, listHeight});
  list.transform().pivot = {0.5f, 0.5f};
  // A row counts as in sight (and is built and switched on) only once the edge fade lets it
  // show: rows faded out whole at the edges would cost the frame without being seen.
  const float faded = (1 - ZelboHelpers::ScrollEdgeFade::kGoneAt) * kRowHeight;
  PanelScrollList scrolling = BuildPanelScrollList(scene, list, kRowPitch, -std::floor(faded));
  scrolling.layout.includeInactive = true;  // rows out of sight are switched off

  const kit::At noticeAt{size.x / 2, kListTop + listHeight / 2 - 60};
  GameObject& notice =
      BuildNotice(scene, r, noticeAt, "No Connection", "Panels/offline", "OfflineTitle", "OfflineLine");
  GameObject& empty =
      BuildNotice(scene, r, noticeAt, "Empty Board", "Panels/streak", "EmptyBoardTitle", "EmptyBoardLine");

  GameObject& own = kit::Place(scene, "My Row", r, {size.x / 2, ownY}, {kRowWidth, kOwnRowHeight});
  LeaderboardListing& ownListing = BuildRow(scene, own, true);

  LeaderboardManager& manager = root.AddComponent<LeaderboardManager>();
  manager.myPlayerleaderboardListing = ownListing;
  manager.leaderboardListingTemplate = Template(BuildListRow);
  manager.listingContainer = scrolling.rows;
  manager.noInternetConnection = notice;
  manager.emptyBoard = empty;
  manager.contentController = scrolling.controller;
  manager.listingSize = {kRowWidth, kRowHeight};
}

}  // namespace scenes
