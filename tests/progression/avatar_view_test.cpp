/*
 * Checks what a player's badge shows and how its turn timer runs. The fixture builds a bare badge
 * from images and a name text, together with a player who is neither the human nor a network
 * player. Tests then set flags on both, and SetPlayerData combines them with the stored avatar
 * index and the game settings into picture, flag and name. The flags have to be set before
 * SetPlayerData or StartMove is called. The avatar index reader and the settings are shared beyond
 * one test, so their state matters to the tests that follow.
 */
#include <gtest/gtest.h>

#include "match/GameSetting.h"
#include "progression/AvatarDataContainer.h"
#include "progression/PlayerAvatarView.h"
#include "progression/PlayerRecordLink.h"
#include "support/EngineFixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class AvatarBadgeTest : public EngineTest {
 protected:
  void SetUp() override {
    LoadScene("Badge", [this](Scene& scene) {
      GameObject& root = scene.CreateObject("Avatar");
      badge = &root.AddComponent<PlayerAvatarView>();
      auto image = [&](const char* name) { return &scene.CreateObject(name, &root.transform()).AddComponent<Image>(); };
      badge->avatarImage = image("Picture");
      badge->flagImage = image("Flag");
      badge->yourTurn = image("YourTurn");
      badge->timerImage = image("Timer");
      badge->playerName = &scene.CreateObject("Name", &root.transform()).AddComponent<Text>();
    });
    opponent = std::make_shared<Player>();
    opponent->avatarImage = Resources::LoadSprite("Opponents/layla");
    opponent->avatarFlag = Resources::LoadSprite("Flags/LB");
    opponent->avatarNameEn = "Layla";
    opponent->avatarNameAr = "ليلى";
  }
  // Removes the reader again, since it is static. The test without a player record installs none
  // and relies on finding it empty.
  void TearDown() override { PlayerRecordLink::SetAvatarIndexReader({}); }

  PlayerAvatarView* badge = nullptr;
  PlayerRef opponent;
};

TEST_F(AvatarBadgeTest, TheHumansBadgeShowsTheStoredAvatarNotTheRecordsPicture) {
  PlayerRecordLink::SetAvatarIndexReader([] { return std::optional<int>(3); });
  // The player still carries the "layla" sprite, so a badge that shows avatar 3 instead proves
  // which source won. The flag does come from the player.
  opponent->isMainPlayer = true;
  badge->isMainPlayer = true;
  badge->SetPlayerData(opponent);
  // Must come first: if both lookups gave null, the comparison below would pass without a picture.
  ASSERT_TRUE(badge->GetAvatar());
  EXPECT_EQ(badge->GetAvatar(), AvatarDataContainer::GetAvatarByID(3));
  EXPECT_EQ(badge->GetFlag(), opponent->avatarFlag);

  // An index with no picture leaves the badge without one rather than a blank rectangle.
  PlayerRecordLink::SetAvatarIndexReader([] { return std::optional<int>(4040); });
  // The badge already shows avatar 3, so this also checks that an unknown index clears the old
  // picture and disables the image.
  badge->SetPlayerData(opponent);
  EXPECT_EQ(badge->GetAvatar(), nullptr);
  EXPECT_FALSE(badge->avatarImage->enabled());
}

TEST_F(AvatarBadgeTest, WithoutAPlayerRecordTheHumanShowsNoPictureAndItIsLogged) {
  // Marks the badge as the human's with no index reader installed. The player has a picture of its
  // own, and it must not be used as a substitute.
  badge->isMainPlayer = true;
  badge->SetPlayerData(opponent);
  EXPECT_EQ(badge->GetAvatar(), nullptr);
  EXPECT_TRUE(Logged("no player record"));
}

TEST_F(AvatarBadgeTest, NamesFollowTheLanguageExceptInAnInternetGame) {
  GameSetting& settings = *GameSetting::Instance();
  struct Case { GameSetting::Languages language; bool internet; const char* shown; };
  // The third case keeps Arabic selected, so the English name can only come from internetGame
  // overriding the language.
  for (const Case& c : {Case{GameSetting::Arabic, false, "ليلى"}, Case{GameSetting::English, false, "Layla"},
                        Case{GameSetting::Arabic, true, "Layla"}}) {
    settings.CurrentLanguage = c.language;
    settings.internetGame = c.internet;
    badge->SetPlayerData(opponent);
    EXPECT_EQ(badge->GetName(), c.shown);
    // This badge is not the human's, so its picture is the player's own in each case.
    EXPECT_EQ(badge->GetAvatar(), opponent->avatarImage);
  }
}

TEST_F(AvatarBadgeTest, AHumanWithNoNameYetIsShownAsYouInTheLanguage) {
  // Both names are empty, so the badge has to supply the word itself, chosen anew by language on
  // each SetPlayerData.
  auto human = std::make_shared<Player>();
  human->isMainPlayer = true;
  GameSetting& settings = *GameSetting::Instance();
  settings.CurrentLanguage = GameSetting::English;
  badge->SetPlayerData(human);
  EXPECT_EQ(badge->GetName(), "You");
  settings.CurrentLanguage = GameSetting::Arabic;
  badge->SetPlayerData(human);
  EXPECT_EQ(badge->GetName(), "أنت");
  settings.CurrentLanguage = GameSetting::English;
  EXPECT_TRUE(human->avatarNameEn.empty());  // nothing is stored
}

TEST_F(AvatarBadgeTest, ANetworkPlayersTimerRunsOutAndHandsTheTurnBack) {
  int collidersOff = 0, relaid = 0;
  // Counts only the calls that switch the colliders off; a call that enables them adds nothing.
  badge->seatRocksColliderEnable = [&](bool enabled) { collidersOff += enabled ? 0 : 1; };
  badge->seatRefreshRocksPosition = [&] { ++relaid; };
  badge->isMainPlayer = true;
  badge->isFirstMove = true;
  opponent->isNetworkPlayer = true;
  badge->SetPlayerData(opponent);

  badge->StartMove();
  EXPECT_TRUE(badge->isActive);
  // Half of a 12 second turn: 6 seconds remain and the timer image is half full.
  Seconds(6);
  EXPECT_NEAR(badge->GetTimer(), 6, 0.1);
  EXPECT_NEAR(badge->timerImage->fillAmount, 0.5, 0.02);
  EXPECT_TRUE(badge->useTimer);
  // Brings the total to 12.5 seconds, just past the end. By then the turn has been handed back:
  // the rocks' colliders were switched off once and their positions refreshed once.
  Seconds(6.5f);
  EXPECT_FALSE(badge->isActive);
  EXPECT_EQ(badge->GetTimer(), 0);
  EXPECT_EQ(badge->timerImage->fillAmount, 0);
  EXPECT_EQ(collidersOff, 1);
  EXPECT_EQ(relaid, 1);
  EXPECT_EQ(badge->yourTurn->color.g, 0) << "the highlight turns red near the end";
}

TEST_F(AvatarBadgeTest, AComputerOpponentsTurnStartsNoTimer) {
  badge->isFirstMove = true;
  badge->SetPlayerData(opponent);
  // The same call as in the network test, but this player is not a network one. The badge stays
  // inactive, and after a second the timer still holds its full 12.
  badge->StartMove();
  Seconds(1);
  EXPECT_FALSE(badge->isActive);
  EXPECT_EQ(badge->GetTimer(), 12);
}

}  // namespace
