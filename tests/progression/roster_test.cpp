/*
 * Checks how the opponent roster is built from the JSON resource "avatarsData", and how opponents,
 * flags, avatars and emoji are looked up. Each entry's picture and flag names are matched against
 * the sprite lists, and what survives becomes the records that random draws hand out. One fixture
 * feeds small made-up rosters and its own lists through this path; the other runs the game's own
 * data through it. The roster is one shared instance, so each build replaces the content of the
 * one before, and the text must be registered before the roster is initialized.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <set>

#include "progression/AvatarDataContainer.h"
#include "progression/EmojiSprites.h"
#include "progression/FlagsSprites.h"
#include "progression/OpponentGenericData.h"
#include "progression/OpponentsSprites.h"
#include "support/EngineFixture.h"

using namespace engine;
using nlohmann::json;
using testing_support::EngineTest;

namespace {

// The pixel is a filler: the name is what the lookups match and the tests compare.
SpriteRef Picture(const std::string& name) {
  return Sprite::Create(Texture::FromPixels(1, 1, {0xFFFFFFFFu}), name);
}

// Gives a complete, valid entry, so a test can spoil a single field and know that this field
// caused the result.
json Entry(const std::string& picture, const std::string& flag, const std::string& en = "Name",
           const std::string& ar = "اسم") {
  return {{"avatarImage", picture}, {"avatarNameEn", en}, {"avatarSex", "male"}, {"avatarNameAr", ar},
          {"avatarFlag", flag}};
}

class RosterTest : public EngineTest {
 protected:
  // Pictures p0 to p5 exist, so BuildOf can fill at most six entries; an entry beyond that would
  // have no picture and be left out. World must stay first, because the first flag is the
  // fallback, and SA last, because random draws leave the last flag out.
  void SetUp() override {
    for (int i = 0; i < 6; ++i) pictures.emoopponents.push_back(Picture("p" + std::to_string(i)));
    for (const char* code : {"World", "JO", "SA"}) flags.countries.push_back({Picture(code), code, code});
  }

  // Builds the roster from `text` as the resource "avatarsData".
  OpponentGenericData& Build(const std::string& text) {
    // Registration comes first because OpponentInitialize reads the text. The returned reference
    // is to the shared roster, so a later Build changes what an earlier reference shows.
    Resources::RegisterText("avatarsData", text);
    OpponentGenericData& roster = *OpponentGenericData::Instance();
    roster.OpponentInitialize(&pictures, &flags);
    return roster;
  }
  OpponentGenericData& BuildOf(int entries) {
    json list = json::array();
    for (int i = 0; i < entries; ++i) list.push_back(Entry("avatars/p" + std::to_string(i), "Flags/JO"));
    return Build(json{{"avatarsArray", list}}.dump());
  }

  OpponentsSprites pictures;
  FlagsSprites flags;
};

// Draws cover the indexes 0 to n - 2: five entries give 0 to 3, and two give just 0. A single
// entry is the exception and is drawn itself, since there is nothing else to return.
TEST_F(RosterTest, DrawsNeverReturnTheLastEntryAndHandOutTheSameRecords) {
  struct Case { int entries; std::set<int> allowed; };
  for (const Case& c : {Case{5, {0, 1, 2, 3}}, Case{2, {0}}, Case{1, {0}}}) {
    OpponentGenericData& roster = BuildOf(c.entries);
    ASSERT_EQ(static_cast<int>(roster.genericOpponentsList.size()), c.entries);
    std::map<const Player*, int> index;
    // Records are recognized by address, so a draw that returned an equal copy would fail the
    // lookup below.
    for (int i = 0; i < c.entries; ++i) index[roster.genericOpponentsList[i].get()] = i;

    std::set<int> seen;
    // The set seen must equal the allowed set, so the draws also have to reach each allowed index.
    // With 400 draws over at most four indexes, missing one by chance is practically impossible; a
    // much smaller number would make the test flaky.
    for (int draw = 0; draw < 400; ++draw) {
      PlayerRef p = roster.GetRandomOpponent();
      ASSERT_TRUE(p);
      ASSERT_TRUE(index.count(p.get())) << "a draw gave a record that is not the roster's own";
      seen.insert(index[p.get()]);
    }
    EXPECT_EQ(seen, c.allowed) << c.entries << " entries";
  }
}

TEST_F(RosterTest, AnEmptyRosterDrawsNone) {
  EXPECT_EQ(BuildOf(0).GetRandomOpponent(), nullptr);
}

// A repeated prefix is removed completely, so "avatars/avatars/p2" finds p2, and a name without a
// prefix, such as "SA", is used as it stands.
TEST_F(RosterTest, FlagAndPicturePrefixesAreStrippedWhereverTheyAppear) {
  OpponentGenericData& roster = Build(json{{"avatarsArray", {Entry("avatars/p1", "Flags/JO"),
                                                             Entry("avatars/avatars/p2", "Flags/Flags/JO"),
                                                             Entry("avatars/p3", "SA")}}}.dump());
  ASSERT_EQ(roster.genericOpponentsList.size(), 3u);
  EXPECT_EQ(roster.genericOpponentsList[0]->avatarFlag->name, "JO");
  EXPECT_EQ(roster.genericOpponentsList[1]->avatarFlag->name, "JO");
  EXPECT_EQ(roster.genericOpponentsList[1]->avatarImage->name, "p2");
  EXPECT_EQ(roster.genericOpponentsList[2]->avatarFlag->name, "SA");
}

TEST_F(RosterTest, AnEntryWithoutItsPictureIsLeftOutAndAnUnknownFlagFallsBack) {
  json list = {Entry("avatars/p0", "Flags/JO"), Entry("avatars/nobody", "Flags/JO"), Entry("avatars/p2", "Flags/XX")};
  OpponentGenericData& roster = Build(json{{"avatarsArray", list}}.dump());
  // A missing picture drops the entry while an unknown flag keeps it. The third entry therefore
  // moves up to index 1 and shows World.
  ASSERT_EQ(roster.genericOpponentsList.size(), 2u);
  EXPECT_EQ(roster.genericOpponentsList[0]->avatarImage->name, "p0");
  EXPECT_EQ(roster.genericOpponentsList[1]->avatarFlag->name, "World");
  EXPECT_TRUE(Logged("no avatar picture 'nobody'"));
  EXPECT_TRUE(Logged("no flag 'XX'"));
}

TEST_F(RosterTest, MalformedEntriesAreLoggedAndGetDefaults) {
  json noArabic = Entry("avatars/p0", "Flags/SA");
  noArabic.erase("avatarNameAr");
  json wrongType = Entry("avatars/p1", "Flags/SA");
  wrongType["avatarNameEn"] = 42;
  json nullFlag = Entry("avatars/p2", "Flags/SA");
  nullFlag["avatarFlag"] = nullptr;
  json nameless = Entry("avatars/p3", "Flags/SA", "", "");
  // Input positions 0, 2 and 3 survive and become roster indexes 0, 1 and 2. The log messages
  // count input positions, which is why they name entries 1 and 4.
  json list = {noArabic, "not an entry", wrongType, nullFlag, nameless};

  OpponentGenericData& roster = Build(json{{"avatarsArray", list}}.dump());
  ASSERT_EQ(roster.genericOpponentsList.size(), 3u);
  EXPECT_EQ(roster.genericOpponentsList[0]->avatarNameAr, "Name");  // shows the other language
  EXPECT_EQ(roster.genericOpponentsList[1]->avatarNameEn, "اسم");
  EXPECT_EQ(roster.genericOpponentsList[2]->avatarFlag->name, "World");
  EXPECT_TRUE(Logged("roster entry 1: not an object"));
  EXPECT_TRUE(Logged("'avatarNameEn' is not text"));
  EXPECT_TRUE(Logged("roster entry 4 skipped: it has no name"));
}

TEST_F(RosterTest, AnUnreadableRosterIsLoggedAndLeavesTheRosterEmpty) {
  // The three texts fail at different depths: invalid JSON, a top level that is not an object, and
  // an "avatarsArray" that is not an array.
  for (const char* text : {"{ this is not json", "[1, 2]", R"({"avatarsArray": "nope"})"}) {
    // Filling the roster first proves that a failed build clears the old opponents instead of
    // leaving them in place.
    OpponentGenericData& roster = BuildOf(3);
    ASSERT_EQ(roster.genericOpponentsList.size(), 3u);
    Build(text);
    EXPECT_TRUE(roster.genericOpponentsList.empty()) << text;
    EXPECT_EQ(roster.GetRandomOpponent(), nullptr);
  }
  EXPECT_GE(CountLogged("OpponentGenericData:"), 3);
}

TEST_F(RosterTest, FlagsFallBackToTheFirstAndRandomFlagsSpareTheLast) {
  EXPECT_EQ(flags.GetFlag("SA")->name, "SA");
  EXPECT_EQ(flags.GetFlag("ZZ")->name, "World");
  // Comparing addresses shows that GetCountry points into the list itself, so the result is valid
  // only as long as that element stays where it is.
  EXPECT_EQ(flags.GetCountry("ZZ"), &flags.countries.front());
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) seen.insert(flags.GetRandomFlag()->name);
  // SA, the last flag, can be found by its code but is never drawn at random. An empty list gives
  // null from all three lookups.
  EXPECT_EQ(seen, (std::set<std::string>{"World", "JO"}));
  FlagsSprites none;
  EXPECT_EQ(none.GetFlag("JO"), nullptr);
  EXPECT_EQ(none.GetCountry("JO"), nullptr);
  EXPECT_EQ(none.GetRandomFlag(), nullptr);
}

// The roster, pictures and lists the game ships with.
class ShippedRosterTest : public EngineTest {
 protected:
  // These tests use the shared sprite lists, so they are reset after each test to keep one test's
  // lists from reaching the next.
  void TearDown() override {
    OpponentsSprites::Reset();
    FlagsSprites::Reset();
    EmojiSprites::Reset();
  }
};

TEST_F(ShippedRosterTest, EveryOpponentHasPicturesFlagOfTheirCountryAndBothNames) {
  auto text = Resources::LoadText("avatarsData");
  ASSERT_TRUE(text);
  const json shipped = json::parse(text->text);
  OpponentGenericData& roster = *OpponentGenericData::Instance();
  roster.OpponentInitialize();
  ASSERT_GE(roster.genericOpponentsList.size(), 12u);
  // The loop below pairs roster index i with JSON index i. One dropped entry would shift the rest
  // and compare opponents with the wrong country.
  ASSERT_EQ(roster.genericOpponentsList.size(), shipped["avatarsArray"].size()) << "an entry was left out";

  std::set<std::string> ids, countries;
  bool arab = false, other = false;
  for (std::size_t i = 0; i < roster.genericOpponentsList.size(); ++i) {
    const Player& p = *roster.genericOpponentsList[i];
    const std::string country = OpponentGenericData::RemovePrefix(shipped["avatarsArray"][i]["avatarFlag"], "Flags/");
    ASSERT_TRUE(p.avatarImage && p.avatarFlag) << p.avatarNameEn;
    EXPECT_EQ(p.avatarFlag->name, country) << p.avatarNameEn << " shows the fallback flag";
    EXPECT_FALSE(p.avatarNameEn.empty());
    // Arabic letters are two-byte UTF-8 sequences starting 0xD8 to 0xDB.
    ASSERT_FALSE(p.avatarNameAr.empty());
    // The cast matters where char is signed: the byte 0xD8 would read as -40 and fail the range
    // check.
    const auto lead = static_cast<unsigned char>(p.avatarNameAr[0]);
    EXPECT_TRUE(lead >= 0xD8 && lead <= 0xDB) << p.avatarNameEn << "'s Arabic name is not in Arabic script";
    EXPECT_TRUE(p.avatarSex == "female" || p.avatarSex == "male");
    ids.insert(p.id);
    countries.insert(country);
    // Each opponent sets one of the two marks, so the check after the loop needs at least one from
    // a listed country and one from elsewhere.
    const bool isArab = std::set<std::string>{"SA", "JO", "EG", "AE", "MA", "LB", "KW", "QA", "BH", "TN", "DZ",
                                              "PS", "IQ", "SY"}.count(country) > 0;
    (isArab ? arab : other) = true;
  }
  EXPECT_EQ(ids.size(), roster.genericOpponentsList.size()) << "two opponents share a picture";
  EXPECT_TRUE(arab && other);
  // Skipped entries and fallbacks are logged under this name, so silence means the shipped data
  // needed neither.
  EXPECT_FALSE(Logged("OpponentGenericData"));
}

TEST_F(ShippedRosterTest, NumberedAvatarsEmojiAndTheFallbackFlagAreThere) {
  for (int i = 0; i < 8; ++i) {
    SpriteRef avatar = AvatarDataContainer::GetAvatarByID(i);
    ASSERT_TRUE(avatar) << i;
    EXPECT_EQ(avatar->name, std::to_string(i));
  }
  EXPECT_EQ(AvatarDataContainer::GetAvatarByID(9999), nullptr);
  EXPECT_EQ(AvatarDataContainer::GetAvatarByID(-1), nullptr);

  ASSERT_TRUE(FlagsSprites::Instance());
  // World has to lead the shipped list, since an unknown code falls back to the first country.
  EXPECT_EQ(FlagsSprites::Instance()->countries.front().countryFlagSprite->name, "World");
  ASSERT_TRUE(EmojiSprites::Instance());
  EXPECT_GE(EmojiSprites::Instance()->emoji.size(), 8u);
  EXPECT_TRUE(EmojiSprites::Instance()->GetEmoji("laugh"));
  EXPECT_EQ(EmojiSprites::Instance()->GetEmoji("nope"), nullptr);
}

}  // namespace
