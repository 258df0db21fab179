// The leaderboard panel over the test backend (medals, nameless players, the offline notice
// with the own row) and the profile with its editor (the first close, avatar and name).

#include "PanelsFixture.h"

#include <any>
#include <optional>

#include "kit/NavigationController.h"
#include "kit/Scenes.h"
#include "online/EditManager.h"
#include "online/LeaderboardManager.h"
#include "online/profile.h"
#include "menus/GameHandsController.h"
#include "menus/GamesPageController.h"
#include "menus/ExitOnBackButton.h"
#include "match/RockView.h"
#include "state/GamesHistory.h"
#include <filesystem>
#include "platform/localization.h"
#include "progression/RankProgressView.h"
#include "scenes/MainMenuPanels.h"
#include "scenes/ProfileScenes.h"
#include "scenes/SceneTable.h"
#include "state/AchivmentsManager.h"
#include "state/PrefsManager.h"

namespace panels_test {
namespace {

using ZelboHelpers::NavigationController;
using ZelboHelpers::Scenes;

// Drives the leaderboard panel, the profile and its editor by taps and typed text, then checks the
// widgets, the live record and the stored copy. Each test first calls StartServices, which creates
// the managers the screens read, then OpenMenu, which builds the navigation root. OpenProfile
// navigates from that root, and OpenEditor taps the pencil on the open profile, so the calls must
// come in that order. SeedBoard writes to the test backend directly, so its players show on the
// board only when the panel next fetches them. Close results of the profile are collected in two
// fields that OpenProfile's handler fills.
class ProfileScreensTest : public PanelsTest {
 protected:
  void SetUp() override {
    // The base goes first, putting the in-memory store and the test backend in place. Scene
    // registration follows so that navigation can find the profile and the editor by path.
    PanelsTest::SetUp();
    scenes::RegisterGameScenes();
  }
  // Players already on the board: (name, completed streaks).
  void SeedBoard(const std::vector<std::pair<std::string, int>>& players) {
    // The count restarts with each call, so a second call in one test would log in with the same
    // device ids again, beginning at device-of-player-1.
    int n = 0;
    for (const auto& [name, streaks] : players) {
      auto login = backend_.service().Login({"device-of-player-" + std::to_string(++n), true});
      const std::string id = std::get<backend::LoginResult>(login).PlayFabId;
      // An empty name is never sent, which leaves the account without a display name; that is how
      // a test seeds a nameless player.
      if (!name.empty()) backend_.service().UpdateDisplayName(id, name);
      backend_.service().UpdatePlayerStatistics(id, {{"TheUlvarors", streaks, std::nullopt}});
    }
  }
  void OpenMenu() {
    LoadScene("Test Menu", [](Scene& scene) {
      GameObject& root = scene.CreateObject("Menu");
      root.transform().StretchToParent();
      root.AddComponent<Canvas>();
      root.AddComponent<NavigationController>();
      GameObject& panel = scene.CreateObject("Panel 3", &root.transform());
      panel.transform().StretchToParent();
      panel.transform().SetOffsetMin({0, 250});
      scenes::BuildLeaderboardPanel(scene, &panel.transform());
    });
    Frames(2);
  }
  static LeaderboardManager& Board() { return *LeaderboardManager::Current; }
  // Null entries are skipped, so the size of the result counts the rows that exist, in board
  // order.
  static std::vector<LeaderboardListing*> Rows() {
    std::vector<LeaderboardListing*> out;
    for (auto& row : Board().instantiatedObject)
      // A row's listing is built inside its slot once the row is in sight.
      if (row) out.push_back(row->GetComponentInChildren<LeaderboardListing>());
    return out;
  }
  // Ranks count from 1 and Badges from 0, so rank 1 is compared with Badges[0]. The rank text must
  // also be off: a row showing both medal and number does not pass.
  static bool ShowsMedal(const LeaderboardListing& row, int rank) {
    return row.image->gameObject().activeSelf() && row.image->sprite == row.Badges.at(rank - 1) &&
           !row.playerRankText->gameObject().activeSelf();
  }

  // The profile over the menu, as its profile button opens it; its close result is kept.
  void OpenProfile() {
    // The handler captures the fixture and runs at close, not here. A failed ASSERT below leaves
    // only this helper; the calling test carries on.
    ZelboHelpers::CloseHandler onClose = [this](const std::any& result) {
      closes_++;
      lastResult_ = result;
    };
    NavigationController::Current()->NavigateForward(Scenes::AdditiveMenus_01MainMenu_PlayerProfile, true,
                                                     std::any(), onClose);
    Frames(3);
    ASSERT_TRUE(SceneManager::IsLoaded(Scenes::AdditiveMenus_01MainMenu_PlayerProfile));
  }
  // The path is relative to the scene's root object, and the profile must already be loaded.
  static GameObject& InProfile(const std::string& path) {
    GameObject* o = SceneManager::GetSceneByPath(Scenes::AdditiveMenus_01MainMenu_PlayerProfile)
                        ->FindByPath("Player Profile/" + path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  static GameObject& InEditor(const std::string& path) {
    GameObject* o = SceneManager::GetSceneByPath(Scenes::AdditiveMenus_01MainMenu_ProfileEdit_Scene_ProfileEdit)
                        ->FindByPath("Profile Edit/" + path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  void OpenEditor() {
    TapOn(InProfile("Pencil"));
    Frames(3);
    ASSERT_TRUE(SceneManager::IsLoaded(Scenes::AdditiveMenus_01MainMenu_ProfileEdit_Scene_ProfileEdit));
  }
  // Replaces the whole name: the tap comes first to focus the field, clearing it keeps the typed
  // text from being appended to the old name, and the frame lets the field take the input before
  // Return submits it. An empty argument submits an empty field.
  void TypeName(const std::string& text) {
    TapOn(InEditor("Name"));
    InputField& field = *InEditor("Name").GetComponent<InputField>();
    field.SetText("");
    Input::InjectText(text);
    Frames(1);
    Key(KeyCode::Return);
  }

  // Tells a close without a result from no close at all, since lastResult_ is empty in both cases.
  int closes_ = 0;
  std::any lastResult_;
};

TEST_F(ProfileScreensTest, TheTopThreeWearMedalsAndANamelessPlayerShowsByTheirStreaks) {
  SeedBoard({{"Layla", 40}, {"Omar", 30}, {"Sara", 20}, {"Nour", 10}, {"", 7}});
  StartServices(true);
  OpenMenu();
  std::vector<LeaderboardListing*> rows = Rows();
  ASSERT_EQ(rows.size(), 5u);  // the player has no completed streak posted yet
  for (int rank = 1; rank <= 3; ++rank) {
    SCOPED_TRACE(rank);
    EXPECT_TRUE(ShowsMedal(*rows[rank - 1], rank));
  }
  EXPECT_EQ(rows[0]->playerNameText->text, "Layla");
  EXPECT_EQ(rows[3]->playerRankText->text, "#4");
  EXPECT_TRUE(rows[3]->playerRankText->gameObject().activeSelf());
  EXPECT_FALSE(rows[3]->image->gameObject().activeSelf());
  EXPECT_EQ(rows[4]->playerNameText->text, "Player-7");
  EXPECT_EQ(rows[4]->playerScoreText->text, "7");
  EXPECT_FALSE(Board().noInternetConnection->activeSelf());
  EXPECT_FALSE(Board().emptyBoard->activeSelf());
  // The own row comes from the backend's entry of the player, who has no place yet.
  LeaderboardListing& own = *Board().myPlayerleaderboardListing;
  EXPECT_EQ(own.playerRankText->text, "#-");
  EXPECT_EQ(own.playerNameText->text, PrefsManager::PlayerName());
}

// Without a completed streak the player has no place: not first on an empty board, not last
// behind everyone, on the board's own row and on the profile, in both languages; the first
// completed streak gives the place. The backend may say so by an entry placed nowhere or by
// no entry at all.
struct NoPlaceCase {
  const char* what;
  std::vector<std::pair<std::string, int>> board;
  std::optional<backend::GetLeaderboardAroundPlayerResult> answer;  // none: the backend's own
};

backend::GetLeaderboardAroundPlayerResult PlacedNowhere() {
  backend::PlayerLeaderboardEntry nowhere;
  nowhere.Position = backend::PlayerLeaderboardEntry::kNoPosition;
  return {{nowhere}};
}

class NoPlaceTest : public ProfileScreensTest, public ::testing::WithParamInterface<NoPlaceCase> {};

TEST_P(NoPlaceTest, APlayerWithoutACompletedStreakHasNoPlaceUntilTheFirst) {
  const NoPlaceCase& c = GetParam();
  SeedBoard(c.board);
  if (c.answer) backend_.Respond(*c.answer);
  StartServices(true);
  OpenMenu();
  EXPECT_EQ(Record().Rank, 0);
  LeaderboardListing& own = *Board().myPlayerleaderboardListing;
  EXPECT_EQ(own.playerRankText->text, "#-");
  EXPECT_FALSE(own.image->gameObject().activeSelf()) << "no medal";
  ASSERT_TRUE(own.notRanked);
  EXPECT_TRUE(own.notRanked->activeSelf());
  const Text& ownLine = *own.notRanked->GetComponent<Text>();
  EXPECT_EQ(ownLine.text, "Not ranked yet");
  EXPECT_EQ(Rows().size(), c.board.size());
  OpenProfile();
  const Text& rank = *InProfile("Headline/Rank").GetComponent<Text>();
  EXPECT_EQ(rank.text, "Not ranked yet");
  Localization::SelectLocale(0);
  Frames(1);
  EXPECT_EQ(rank.text, "لم تُصنَّف بعد");
  EXPECT_EQ(ownLine.text, "لم تُصنَّف بعد");
  Localization::SelectLocale(1);

  // The first completed streak: a place behind those with more.
  PlayFabDataManager::Current->UpdatePlayerStreak(1);
  Frames(3);
  Board().RefreshLeaderboard();
  Frames(6);
  const int place = static_cast<int>(c.board.size()) + 1;  // every seeded player has one at least
  EXPECT_EQ(Record().Rank, place);
  EXPECT_EQ(own.playerRankText->text, "#" + std::to_string(place));
  EXPECT_FALSE(own.notRanked->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Boards, NoPlaceTest,
    ::testing::Values(NoPlaceCase{"brand_new_on_an_empty_board", {}, std::nullopt},
                      NoPlaceCase{"behind_two_champions", {{"Layla", 3}, {"Omar", 1}}, std::nullopt},
                      NoPlaceCase{"an_entry_placed_nowhere", {{"Layla", 3}}, PlacedNowhere()},
                      NoPlaceCase{"no_entry", {{"Layla", 3}}, backend::GetLeaderboardAroundPlayerResult{}}),
    [](const ::testing::TestParamInfo<NoPlaceCase>& info) { return std::string(info.param.what); });

TEST_F(ProfileScreensTest, OfflineTheBoardShowsTheNoticeAndTheOwnRowFromTheRecord) {
  StartServices(false);
  PrefsManager::PlayerName("Ahmad");
  // Set before the menu opens, because offline the own row is filled from these fields. Rank and
  // streaks differ so that a mix-up would show.
  Record().Rank = 12;
  Record().UlvaroStreaks = 4;
  OpenMenu();
  EXPECT_TRUE(Board().noInternetConnection->activeSelf());
  EXPECT_FALSE(Board().emptyBoard->activeSelf());
  EXPECT_TRUE(Rows().empty());
  LeaderboardListing& own = *Board().myPlayerleaderboardListing;
  EXPECT_EQ(own.playerRankText->text, "#12");
  EXPECT_EQ(own.playerNameText->text, "Ahmad");
  EXPECT_EQ(own.playerScoreText->text, "4");
}

// Nobody has posted a streak yet: the list says so instead of standing empty, until the
// first player is on the board.
TEST_F(ProfileScreensTest, AnEmptyBoardSaysSoUntilThereAreRows) {
  StartServices(true);
  OpenMenu();
  EXPECT_TRUE(Rows().empty());
  // Checked through the hierarchy, so a notice that is on under a hidden parent would fail.
  ASSERT_TRUE(Board().emptyBoard->activeInHierarchy());
  EXPECT_FALSE(Board().noInternetConnection->activeSelf());
  const Text& title = *Board().emptyBoard->transform().Find("Title")->gameObject().GetComponent<Text>();
  EXPECT_EQ(title.text, "No champions yet");

  SeedBoard({{"Layla", 1}});
  // The board is already open and still shows its earlier, empty answer, so it has to be asked to
  // fetch again; the second that follows leaves time for the answer and the new row.
  Board().RefreshLeaderboard();
  Seconds(1);
  EXPECT_EQ(Rows().size(), 1u);
  EXPECT_FALSE(Board().emptyBoard->activeSelf());
}

TEST_F(ProfileScreensTest, TheFirstCloseOfTheProfileEndsTheFirstLaunchAndReturnsTrueOnce) {
  StartServices(false);
  // Streak and score come from the record, the wins from the preferences; three different values
  // show that each text reads its own source.
  Record().UlvaroStreaks = 2;
  Record().Score = 37;
  PrefsManager::WinsNumber(9);
  OpenMenu();
  OpenProfile();
  profile& screen = *FindObjectOfType<profile>();
  EXPECT_EQ(screen.playerWins->text, "9");
  EXPECT_EQ(screen.playerStreak->text, "2");
  EXPECT_EQ(screen.playerScore->text, "Score: 37");
  // Checked while the profile is open: opening it must not end the first launch, only closing it.
  EXPECT_TRUE(Record().FirstLaunch);

  TapOn(InProfile("Close"));
  Frames(3);
  EXPECT_EQ(closes_, 1);
  // Must stop the test when empty, as any_cast on an empty any throws.
  ASSERT_TRUE(lastResult_.has_value());
  EXPECT_TRUE(std::any_cast<bool>(lastResult_));
  EXPECT_FALSE(Record().FirstLaunch);
  // LocalCopy parses the stored JSON instead of the live record, so this shows that the change was
  // saved too.
  EXPECT_FALSE(LocalCopy().FirstLaunch);
  EXPECT_FALSE(SceneManager::IsLoaded(Scenes::AdditiveMenus_01MainMenu_PlayerProfile));

  OpenProfile();
  TapOn(InProfile("Close"));
  Frames(3);
  EXPECT_EQ(closes_, 2);
  // The handler ran again and overwrote the earlier true with an empty result.
  EXPECT_FALSE(lastResult_.has_value());
}

// The rank ladder on the profile: the rank's name and goals in the interface language, each
// goal's count and bar, and the share of the way to the next rank.
TEST_F(ProfileScreensTest, TheProfileShowsTheRankItsGoalsAndTheWayToTheNext) {
  StartServices(false);
  // StartServices does not create this manager, so the test adds it before the profile opens.
  AchivmentsManager& ranks =
      SceneManager::PersistentScene().CreateObject("AchivmentsManager").AddComponent<AchivmentsManager>();
  // The last argument is the rank counted from 0: 2 reads as "Rank 3 of 7" and uses the badge
  // rank_2.
  ranks.SetProgress(1, 5, 6, 2);  // 1 of 3 won in a row, 5 of 3 rounds in a row, 6 of 15 played
  OpenMenu();
  OpenProfile();
  const RankProgressView& view = *FindObjectOfType<RankProgressView>();
  EXPECT_EQ(view.rankName->text, "Experienced");
  EXPECT_EQ(view.rankStep->text, "Rank 3 of 7");
  // The sum gives 0.5778, and the text drops the fraction instead of rounding up to 58. The second
  // goal counts as 1 at most; uncapped, 5/3 would lift the share to 80%.
  EXPECT_EQ(view.progressText->text, "57% of the way to the next rank");  // (1/3 + 1 + 2/5) / 3
  EXPECT_NEAR(view.progressFill->fillAmount, (1.0f / 3 + 1 + 0.4f) / 3, 1e-4);
  const std::array<const char*, 3> goals{"Win 3 games in a row", "Win 3 rounds in a row (12 Rounds or 100 Pts Game)",
                                         "Play 15 games (12 Rounds or 100 Pts Game)"};
  const std::array<const char*, 3> counts{"1/3", "3/3", "6/15"};
  const std::array<float, 3> fills{1.0f / 3, 1, 0.4f};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(view.goalTexts[i]->text, goals[i]);
    EXPECT_EQ(view.goalCounts[i]->text, counts[i]) << "a count past its goal shows the goal";
    EXPECT_NEAR(view.goalFills[i]->fillAmount, fills[i], 1e-4);
  }
  EXPECT_EQ(view.rankBadge->sprite->texture, Resources::LoadSprite("Ranks/rank_2")->texture);

  // The open view has to redo its texts by itself, digits and writing direction included, as
  // nothing reopens it.
  Localization::SelectLocale(0);  // Arabic, with the profile open
  Frames(1);
  EXPECT_EQ(view.rankName->text, "خبير");
  EXPECT_EQ(view.goalTexts[0]->text, "فوز ٣ مرات متتالية");
  EXPECT_TRUE(view.goalTexts[0]->rightToLeft);
  // PanelsTest's TearDown does not reset the locale, so the test goes back to the one its English
  // texts were read in.
  Localization::SelectLocale(1);
}

TEST_F(ProfileScreensTest, TheEditorKeepsOrChangesTheAvatarAndIgnoresAnEmptyName) {
  StartServices(false);
  Record().AvatarIndex = 5;
  PrefsManager::PlayerName("Ahmad");
  OpenMenu();
  OpenProfile();
  OpenEditor();
  EditManager& editor = *FindObjectOfType<EditManager>();
  EXPECT_EQ(editor.selectedAvatarIndex, 5);
  EXPECT_TRUE(InEditor("Frame 5").activeSelf());
  EXPECT_EQ(editor.nameInputField->text(), "Ahmad");

  // Nothing typed and blanks only are separate cases: three spaces are not an empty string, yet
  // they must not become the name either.
  TypeName("");
  EXPECT_EQ(PrefsManager::PlayerName(), "Ahmad");
  TypeName("   ");
  EXPECT_EQ(PrefsManager::PlayerName(), "Ahmad");
  // No avatar was tapped, so Done has to write back the index the editor opened with.
  TapOn(InEditor("Done"));
  Frames(3);
  EXPECT_EQ(Record().AvatarIndex, 5);

  OpenEditor();
  TapOn(InEditor("Avatar 3"));
  EXPECT_TRUE(InEditor("Frame 3").activeSelf());
  EXPECT_FALSE(InEditor("Frame 5").activeSelf());
  TypeName("Zed");
  // The name is stored on Return, before Done is tapped; the avatar index is checked only after
  // Done.
  EXPECT_EQ(PrefsManager::PlayerName(), "Zed");
  TapOn(InEditor("Done"));
  Frames(3);
  EXPECT_EQ(Record().AvatarIndex, 3);
  // The services run offline here, so the choice must reach the local store without the backend.
  EXPECT_EQ(LocalCopy().AvatarIndex, 3);
  // Back on the profile, the new name and avatar show at once, online or not.
  profile& screen = *FindObjectOfType<profile>();
  EXPECT_EQ(screen.playerName->text, "Zed");
  EXPECT_EQ(screen.PlayerAvatar->sprite, Resources::LoadSprite("Avatars/3"));
}

// The id reads as the Latin text it is, in both languages, beside a caption in the
// interface's language: no "id :" turned round by Arabic reading.
TEST_F(ProfileScreensTest, TheProfilesIdStandsApartFromItsCaptionInEitherLanguage) {
  StartServices(true);
  for (const int locale : {1, 0}) {
    SCOPED_TRACE(locale == 0 ? "Arabic" : "English");
    Localization::SelectLocale(locale);
    OpenMenu();
    OpenProfile();
    const Text& id = *InProfile("Id/Label").GetComponent<Text>();
    EXPECT_EQ(id.text, Record().PlayfabID);
    EXPECT_FALSE(id.rightToLeft);
    EXPECT_EQ(InProfile("Id/Caption").GetComponent<Text>()->text,
              Localization::Render("Profile", "PlayerId", {}));
  }
  Localization::SelectLocale(1);
}

// Typing into the editor's name field as a keyboard does: letters one frame at a time, the
// backspace key, Return to confirm.
TEST_F(ProfileScreensTest, TheNameFieldTakesBackspaceAndRefusesATooLongNameWithAWord) {
  StartServices(false);
  PrefsManager::PlayerName("Ahmad");
  OpenMenu();
  OpenProfile();
  OpenEditor();
  GameObject& notice = InEditor("Name Too Long");
  EXPECT_FALSE(notice.activeInHierarchy());

  TapOn(InEditor("Name"));
  for (int i = 0; i < 3; ++i) Key(KeyCode::Backspace);
  Input::InjectText("ed");
  Frames(1);
  Key(KeyCode::Return);
  EXPECT_EQ(PrefsManager::PlayerName(), "Ahed");

  // Sixteen Arabic letters are 32 bytes and still fit; a seventeenth is refused, not cut.
  std::string sixteen;
  for (int i = 0; i < 16; ++i) sixteen += "\xD8\xB3";  // seen
  TapOn(InEditor("Name"));
  InEditor("Name").GetComponent<InputField>()->SetText("");
  for (int i = 0; i < 16; ++i) {
    Input::InjectText("\xD8\xB3");
    Frames(1);
  }
  EXPECT_FALSE(notice.activeInHierarchy());
  Input::InjectText("\xD8\xB3");
  Frames(1);
  EXPECT_TRUE(notice.activeInHierarchy());
  EXPECT_NE(notice.GetComponent<Text>()->text.find("16"), std::string::npos);
  Key(KeyCode::Return);
  EXPECT_EQ(PrefsManager::PlayerName(), sixteen);

  // A pasted name past the limit is refused whole: the name typed so far stays as it was.
  TapOn(InEditor("Name"));
  InEditor("Name").GetComponent<InputField>()->SetText("Omar");
  Input::InjectText(" Abdulrahman Khalil");
  Frames(1);
  Key(KeyCode::Return);
  EXPECT_EQ(PrefsManager::PlayerName(), "Omar");
  Seconds(3.5f);
  EXPECT_FALSE(notice.activeInHierarchy());
}


// The games page over the profile: the kept games newest first, a game's hands and moves a
// tap away, and the back key closing one screen at a time.
TEST_F(ProfileScreensTest, TheGamesPageListsTheKeptGamesAndOpensAGamesHandsAndMoves) {
  const std::string dir = ::testing::TempDir() + "/games_page";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  Application::SetPersistentDataPath(dir);
  GamesHistory history(GamesHistory::PathIn(dir));
  for (int i = 1; i <= 3; ++i) {
    PlayedGame g;
    g.date = "2027-01-0" + std::to_string(i) + "T10:00:00Z";
    g.mode = i == 2 ? "allfives" : "draw";
    g.opponentEn = "Opponent " + std::to_string(i);
    g.won = i != 2;
    g.freeGame = i == 3;
    g.points = 10 * i;
    g.seconds = 60 + i;
    g.hands[0] = {{i, i}, {0, 1}};
    g.hands[1] = {{6, 5}, {4, 3}, {2, 1}};
    g.moves = {{0, PlayedGame::MoveKind::Play, {i, i}, true}, {1, PlayedGame::MoveKind::Draw, {5, 5}, false}};
    ASSERT_TRUE(history.Add(g));
  }
  ExitOnBackButton::Ensure();  // the back key's handler, as the start-up makes it
  StartServices(false);
  OpenMenu();
  OpenProfile();
  TapOn(InProfile("Games"));
  Frames(3);
  ASSERT_TRUE(SceneManager::IsLoaded(Scenes::AdditiveMenus_01MainMenu_GamesHistory));
  GamesPageController& page = *FindObjectOfType<GamesPageController>();
  ASSERT_EQ(page.listings.size(), 3u);
  EXPECT_EQ(page.listings[0]->opponentText->text, "Opponent 3");
  EXPECT_EQ(page.listings[1]->resultText->text, "Lost");
  EXPECT_EQ(page.listings[0]->kindText->text, "Free game");
  EXPECT_EQ(page.listings[1]->kindText->text, "Streak");
  EXPECT_EQ(page.listings[1]->pointsText->text, "20 points");
  EXPECT_EQ(page.listings[2]->pointsText->text, "10 pips");
  EXPECT_EQ(page.listings[2]->lengthText->text, "1 min 1 s");
  EXPECT_FALSE(page.emptyNote->activeSelf());

  TapOn(page.listings[1]->gameObject());
  Frames(3);
  ASSERT_TRUE(SceneManager::IsLoaded(Scenes::AdditiveMenus_05Game_Hands));
  const GameHandsController& hands = *FindObjectOfType<GameHandsController>();
  std::vector<DominoTile> dealt;
  for (RockView* r : hands.playerHand->gameObject().GetComponentsInChildren<RockView>()) dealt.push_back(r->Tile());
  EXPECT_EQ(dealt, (std::vector<DominoTile>{{2, 2}, {0, 1}}));
  EXPECT_EQ(hands.computerHand->gameObject().GetComponentsInChildren<RockView>().size(), 3u);
  EXPECT_EQ(hands.movesContainer->gameObject().GetComponentsInChildren<GameMoveListing>().size(), 2u);
  EXPECT_EQ(hands.computerName->text, "Opponent 2");

  Key(KeyCode::Escape);
  Frames(3);
  EXPECT_FALSE(SceneManager::IsLoaded(Scenes::AdditiveMenus_05Game_Hands));
  EXPECT_TRUE(SceneManager::IsLoaded(Scenes::AdditiveMenus_01MainMenu_GamesHistory));
  Key(KeyCode::Escape);
  Frames(3);
  EXPECT_FALSE(SceneManager::IsLoaded(Scenes::AdditiveMenus_01MainMenu_GamesHistory));
  EXPECT_TRUE(SceneManager::IsLoaded(Scenes::AdditiveMenus_01MainMenu_PlayerProfile));
  Application::SetPersistentDataPath("");
  std::filesystem::remove_all(dir);
}

TEST_F(ProfileScreensTest, TheGamesPageSaysSoWhenNoGameIsKept) {
  StartServices(false);
  OpenMenu();
  OpenProfile();
  TapOn(InProfile("Games"));
  Frames(3);
  GamesPageController& page = *FindObjectOfType<GamesPageController>();
  EXPECT_TRUE(page.listings.empty());
  EXPECT_TRUE(page.emptyNote->activeSelf());
  TapOn(*SceneManager::GetSceneByPath(Scenes::AdditiveMenus_01MainMenu_GamesHistory)->FindByPath("Games/Close"));
  Frames(3);
  EXPECT_FALSE(SceneManager::IsLoaded(Scenes::AdditiveMenus_01MainMenu_GamesHistory));
}

}  // namespace
}  // namespace panels_test
