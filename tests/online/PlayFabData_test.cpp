// The player record's JSON form: fixed member order, defaults, nested texts, tolerant reads.

#include <gtest/gtest.h>

#include "online/PlayFabData.h"
#include "platform/engine/debug.h"

namespace {

// Checks how a player record becomes JSON text and is read back: the exact text of a default
// record, a round trip of its fields, and what reading does with null, missing, mistyped or
// unparsable input. The fixture adds a sink to the engine's debug log and keeps every line that is
// not at Info level in warnings_, so tests can count complaints as well as compare values. The
// sink captures the fixture itself, so TearDown must remove it. Tests that loop over inputs clear
// warnings_ first, which keeps each count to one input.
class PlayFabDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetEcho(false);
    sink_ = engine::Debug::AddSink([this](engine::LogLevel level, const std::string& line) {
      if (level != engine::LogLevel::Info) warnings_.push_back(line);
    });
  }
  void TearDown() override {
    engine::Debug::RemoveSink(sink_);
    engine::Debug::SetEcho(true);
  }
  std::vector<std::string> warnings_;
  int sink_ = 0;
};

TEST_F(PlayFabDataTest, NewRecordWritesEveryMemberInOrderWithItsDefault) {
  const std::string expected =
      R"({"PlayfabID":"","AvatarIndex":0,"DataDate":"0","CurrentWinsNumber":0,"UlvaroStreaks":0,"Rank":0,)"
      R"("Score":0,"FirstGame":true,"FirstLaunch":true,"MegaGift":false,"PlayerHearts":3,"PlayerChances":3,)"
      R"("PlayerCoins":500,"GiftBarData":"","CurrentArenaID":"","UnlockedArenas":"","GameplayOnboarding":"",)"
      R"("ResultsOnboarding":"","MenuOnboarding":"","HeartsGiftData":"","TokensGiftData":"",)"
      R"("SpinTheWheelData":"","GameThemeIndex":0,"SelectedLocale":1,"Language":"","MusicVolume":1.0,)"
      R"("SoundVolume":1.0,"SoundEnabled":true,"MusicEnabled":true,"DarkLightTheme":false,)"
      R"("Notifications":false,"Vibrations":false,"OwnedThemes":""})";
  EXPECT_EQ(PlayFabData{}.ToJsonText(), expected);
  EXPECT_EQ(PlayFabData{}.ToJson().size(), 33u);
}

TEST_F(PlayFabDataTest, NestedRecordsTravelAsEscapedStringsAndComeBackIntact) {
  PlayFabData d;
  d.GiftBarData = R"({"CurrentProgress":2,"Claimed":false})";
  d.UnlockedArenas = R"({"Arenas":[{"Id":"Cairo","isUnlocked":true}]})";
  d.Language = "عربي";
  const std::string text = d.ToJsonText();
  // The nested record is a string value, so its own quotes carry backslashes; a bare object in
  // that place counts as mistyped.
  EXPECT_NE(text.find(R"("GiftBarData":"{\"CurrentProgress\":2,\"Claimed\":false}")"), std::string::npos) << text;
  const auto back = PlayFabData::FromJsonText(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GiftBarData, d.GiftBarData);
  EXPECT_EQ(back->UnlockedArenas, d.UnlockedArenas);
  EXPECT_EQ(back->Language, "عربي");
}

TEST_F(PlayFabDataTest, EveryMemberSurvivesARoundTrip) {
  PlayFabData d;
  d.PlayfabID = "0123456789ABCDEF";
  d.AvatarIndex = 7;
  d.DataDate = "202437952";
  d.CurrentWinsNumber = 9;
  d.UlvaroStreaks = 4;
  d.Rank = 12;
  d.Score = 130;
  d.FirstGame = false;
  d.FirstLaunch = false;
  d.MegaGift = true;
  d.PlayerHearts = 11;
  d.PlayerChances = 1;
  d.PlayerCoins = 20;
  d.GiftBarData = "{}";
  d.CurrentArenaID = "Arena2";
  d.UnlockedArenas = "{\"Arenas\":[]}";
  d.GameplayOnboarding = "a";
  d.ResultsOnboarding = "b";
  d.MenuOnboarding = "c";
  d.HeartsGiftData = "d";
  d.TokensGiftData = "e";
  d.SpinTheWheelData = "f";
  d.GameThemeIndex = 3;
  d.SelectedLocale = 0;
  d.Language = "English";
  d.MusicVolume = 0.7f;
  d.SoundVolume = 0.0f;
  d.SoundEnabled = false;
  d.MusicEnabled = false;
  d.DarkLightTheme = true;
  d.Notifications = true;
  d.Vibrations = true;
  d.OwnedThemes = R"(["open30","open60"])";
  const auto back = PlayFabData::FromJsonText(d.ToJsonText());
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, d);
  // Volumes are written as the player set them, not as the nearest double of a float.
  EXPECT_NE(d.ToJsonText().find(R"("MusicVolume":0.7,)"), std::string::npos);
  EXPECT_TRUE(warnings_.empty());
}

TEST_F(PlayFabDataTest, MissingAndNullMembersReadAsDefaultsOrEmptyAndOnlyNullTextIsQuiet) {
  const auto d = PlayFabData::FromJsonText(
      R"({"PlayerCoins":120,"PlayfabID":null,"DataDate":null,"GiftBarData":null,"PlayerHearts":null,)"
      R"("FirstGame":null,"MusicVolume":null})");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->PlayerCoins, 120);
  EXPECT_EQ(d->PlayfabID, "");
  EXPECT_EQ(d->DataDate, "");  // a null string is an empty one
  EXPECT_EQ(d->GiftBarData, "");
  EXPECT_EQ(d->PlayerHearts, 3);
  EXPECT_TRUE(d->FirstGame);
  EXPECT_FLOAT_EQ(d->MusicVolume, 1.0f);
  EXPECT_EQ(d->SelectedLocale, 1);  // missing
  EXPECT_EQ(PlayFabData::FromJsonText("{}")->DataDate, "0");
  // Unset text is allowed; a null count, switch or volume is not, and is named.
  ASSERT_EQ(warnings_.size(), 3u);
  EXPECT_NE(warnings_[0].find("FirstGame is null"), std::string::npos) << warnings_[0];
  EXPECT_NE(warnings_[1].find("PlayerHearts is null"), std::string::npos) << warnings_[1];
  EXPECT_NE(warnings_[2].find("MusicVolume is null"), std::string::npos) << warnings_[2];
}

TEST_F(PlayFabDataTest, MistypedMembersKeepTheirDefaultsWithAWarning) {
  // Each text has one bad member, and each check would fail on a careless conversion: 4294967296
  // is 2^32 and would wrap to 0 in 32 bits, 1.5 would truncate to 1, and 0 would turn FirstGame
  // from its default of true to false.
  struct Case {
    const char* json;
    bool (*holds)(const PlayFabData&);
  } cases[] = {
      {R"({"PlayerCoins":"900"})", [](const PlayFabData& d) { return d.PlayerCoins == 500; }},
      {R"({"PlayerCoins":1.5})", [](const PlayFabData& d) { return d.PlayerCoins == 500; }},
      {R"({"PlayerCoins":4294967296})", [](const PlayFabData& d) { return d.PlayerCoins == 500; }},
      {R"({"FirstGame":0})", [](const PlayFabData& d) { return d.FirstGame; }},
      {R"({"Language":5})", [](const PlayFabData& d) { return d.Language.empty(); }},
      {R"({"MusicVolume":"loud"})", [](const PlayFabData& d) { return d.MusicVolume == 1.0f; }},
      {R"({"UnlockedArenas":{"Arenas":[]}})", [](const PlayFabData& d) { return d.UnlockedArenas.empty(); }},
  };
  for (const Case& c : cases) {
    warnings_.clear();
    const auto d = PlayFabData::FromJsonText(c.json);
    ASSERT_TRUE(d) << c.json;
    EXPECT_TRUE(c.holds(*d)) << c.json;
    EXPECT_EQ(warnings_.size(), 1u) << c.json;
  }
  // Integral numbers written as floats by other writers still read.
  EXPECT_EQ(PlayFabData::FromJsonText(R"({"PlayerCoins":750.0})")->PlayerCoins, 750);
}

TEST_F(PlayFabDataTest, TextThatIsNotAnObjectIsRefusedWithAnError) {
  // Valid JSON is not enough: the array and the number parse, yet they are refused like the empty
  // and cut-off texts, each with one logged line.
  for (const char* text : {"", "not json", "[1,2]", "42", R"({"PlayerCoins":)"}) {
    warnings_.clear();
    EXPECT_FALSE(PlayFabData::FromJsonText(text)) << text;
    EXPECT_EQ(warnings_.size(), 1u) << text;
  }
}

}  // namespace
