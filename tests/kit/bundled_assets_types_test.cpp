// Every reader of the data assets the game ships with, fed each asset with one member at a
// time swapped for a value of another type: nothing throws, and each swap is logged.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "audio/AudioManager.h"
#include "audio/SoundsCollection.h"
#include "kit/SystemUtils.h"
#include "kit/VersionInfo.h"
#include "menus/MakerLinks.h"
#include "onboarding/OnboardingStepsScriptible.h"
#include "online/AdsConfig.h"
#include "platform/engine/json_member.h"
#include "progression/ArenasDataContainer.h"
#include "progression/EmojiSprites.h"
#include "progression/FlagsSprites.h"
#include "progression/HeartItem.h"
#include "progression/OpponentGenericData.h"
#include "progression/OpponentsSprites.h"
#include "rewards/StoreThemeRows.h"
#include "rewards/ThemeView.h"
#include "rewards/WheelSegmentsData.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;
using nlohmann::json;

struct Reader {
  std::string asset;               // path under the assets folder, as the game loads it
  std::function<void()> read;      // the game's own loading of it
};

template <class T>
std::function<void()> FromAssetOf(std::string path) {
  return [path] {
    if (auto asset = Resources::LoadText(path)) (void)T::FromAsset(*asset);
  };
}

std::vector<Reader> Readers() {
  return {
      {"heartPacks", [] { (void)StoreHeartsScriptibleObject::Load(); }},
      {"StoreLinks", [] { (void)ZelboHelpers::SystemUtils::GameLinks(); }},
      {"VersionInfo", FromAssetOf<ZelboKit::VersionInfo>("VersionInfo")},
      {"Onboarding/GameplaySteps", [] { (void)OnboardingStepsScriptible::Load("Onboarding/GameplaySteps"); }},
      {"Onboarding/MenuSteps", [] { (void)OnboardingStepsScriptible::Load("Onboarding/MenuSteps"); }},
      {"Onboarding/ResultSteps", [] { (void)OnboardingStepsScriptible::Load("Onboarding/ResultSteps"); }},
      {"themes", [] { (void)ThemeViewCollection::Load(); }},
      {"themeStore", [] { (void)LoadStoreThemeRows(); }},
      {"wheelSegments", [] { (void)WheelSegmentsData::Load(); }},
      {"SoundsCollection", [] { (void)SoundsCollection::Load(); }},
      {"Sounds/Playlist", [] { (void)AudioManager::LoadPlaylist(); }},
      {"arenasData", [] { (void)ArenasDataScriptible::Load("arenasData"); }},
      {"unlockedArenas", [] { (void)ArenasDataScriptible::Load("unlockedArenas"); }},
      {"EmojiSprites", FromAssetOf<EmojiSprites>("EmojiSprites")},
      {"FlagsSprites", FromAssetOf<FlagsSprites>("FlagsSprites")},
      {"OpponentsSprites", FromAssetOf<OpponentsSprites>("OpponentsSprites")},
      {"avatarsData", [] { OpponentGenericData::Instance()->OpponentInitialize(); }},
      {"makerLinks",
       [] {
         for (auto page : {MakerLinks::Privacy, MakerLinks::Support, MakerLinks::Home, MakerLinks::MoreGames,
                           MakerLinks::StorePage, MakerLinks::GamePage})
           (void)MakerLinks::Address(page);
       }},
      {"adsConfig", [] { (void)AdsConfig::ApiKey(); }},
  };
}

// Values of other types than `v`'s.
std::vector<json> WrongTypesFor(const json& v) {
  if (v.is_string()) return {18, json::array()};
  if (v.is_number_integer()) return {"18", 2.5, 1e12};
  if (v.is_number()) return {"0.5", json::object()};
  if (v.is_boolean()) return {1, "true"};
  if (v.is_array()) return {json::object(), "list"};
  if (v.is_object()) return {json::array({1}), 7};
  return {};
}

struct Mutation {
  std::string where;
  json document;
};

// One document per member (and list entry) replaced by each wrong value; lists are walked
// through their first two entries, which share their shape with the rest.
void Mutate(const json& root, json& node, const std::string& where, std::vector<Mutation>& out) {
  auto visit = [&](json& child, const std::string& at) {
    const json kept = child;
    for (const json& wrong : WrongTypesFor(kept)) {
      child = wrong;
      out.push_back({at + " = " + wrong.dump(), root});
    }
    child = kept;
    Mutate(root, child, at, out);
  };
  if (node.is_object()) {
    for (auto& [key, child] : node.items()) visit(child, where + "/" + key);
  } else if (node.is_array()) {
    for (std::size_t i = 0; i < node.size() && i < 2; ++i) visit(node[i], where + "/" + std::to_string(i));
  }
}

class BundledAssetsTypesTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    unsetenv("DOMINOES_ADS_API_KEY");
    sink_ = Debug::AddSink([this](LogLevel level, const std::string&) {
      if (level >= LogLevel::Warning) ++warnings_;
    });
  }
  void TearDown() override { Debug::RemoveSink(sink_); }
  int sink_ = 0;
  int warnings_ = 0;
};

TEST_F(BundledAssetsTypesTest, JsonMemberTakesOnlyItsOwnType) {
  const json j = json::parse(R"({"n": 3, "big": 5000000000, "neg": -1, "half": 0.5, "t": "x", "b": true, "z": null})");
  EXPECT_EQ(JsonMember(j, "n", -1, "T"), 3);
  EXPECT_EQ(JsonMember(j, "neg", 0u, "T"), 0u);  // no negative where the count is unsigned
  EXPECT_EQ(JsonMember(j, "big", -1, "T"), -1);  // beyond an int
  EXPECT_EQ(JsonMember(j, "half", -1, "T"), -1);
  EXPECT_FLOAT_EQ(JsonMember(j, "n", 0.f, "T"), 3.f);
  EXPECT_EQ(JsonMember(j, "t", 0, "T"), 0);
  EXPECT_EQ(JsonMember(j, "n", "d", "T"), "d");
  EXPECT_EQ(JsonMember(j, "b", false, "T"), true);
  EXPECT_EQ(JsonMember(j, "n", false, "T"), false);
  EXPECT_EQ(warnings_, 6);
  // Missing and null members are simply absent.
  EXPECT_EQ(JsonMember(j, "z", "d", "T"), "d");
  EXPECT_EQ(JsonMember(j, "nothing", 4, "T"), 4);
  EXPECT_EQ(JsonMember(json::array(), "n", 4, "T"), 4);
  EXPECT_EQ(warnings_, 6);
  EXPECT_TRUE(Logged("T: 'half' is a number, not a whole number in range; it reads as its default"));
}

TEST_F(BundledAssetsTypesTest, EveryMemberOfTheWrongTypeIsLoggedAndNeverStopsTheGame) {
  for (const Reader& reader : Readers()) {
    Resources::UnloadAll();
    const auto asset = Resources::LoadText(reader.asset);
    ASSERT_TRUE(asset) << reader.asset;
    std::vector<Mutation> mutations;
    json copy = json::parse(asset->text);
    Mutate(copy, copy, reader.asset, mutations);
    ASSERT_FALSE(mutations.empty()) << reader.asset;
    for (const Mutation& m : mutations) {
      // The build, not the asset, says whether it is a cloud build.
      if (m.where.rfind("VersionInfo/fromCloudBuild", 0) == 0) continue;
      // Each case starts from the untouched assets, so only the swap can be logged.
      Resources::UnloadAll();
      Resources::RegisterText(reader.asset, m.document.dump());
      warnings_ = 0;
      EXPECT_NO_THROW(reader.read()) << m.where;
      EXPECT_GE(warnings_, 1) << m.where << ": taken without a word";
    }
    // And the untouched asset reads without a warning, so the count above means something.
    Resources::UnloadAll();
    warnings_ = 0;
    reader.read();
    EXPECT_EQ(warnings_, 0) << reader.asset << " warns as shipped";
  }
}

}  // namespace
