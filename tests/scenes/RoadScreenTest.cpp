// The arena road as its builder makes it: the stage reached by the games won, the road points
// of a visit, the first visit's tutorial, the band's pictures, and the older settings panel
// behind its gear with the stored mutes.

#include "PanelsFixture.h"

#include "audio/AudioManager.h"
#include "kit/Scenes.h"
#include "menus/SettingsManager.h"
#include "progression/roads.h"
#include "scenes/RoadScene.h"
#include "scenes/SceneTable.h"
#include "state/PrefsKeys.h"
#include "state/PrefsManager.h"

namespace panels_test {
namespace {

using ZelboHelpers::Scenes;

class RoadScreenTest : public PanelsTest {
 protected:
  void SetUp() override {
    PanelsTest::SetUp();
    scenes::RegisterGameScenes();
    SceneRegistry::Register(Scenes::GameModule_TwoPlayerPortrait, [](Scene& s) { s.CreateObject("Game"); });
    StartServices(false);
  }
  void OpenRoad() {
    LoadScene(Scenes::AdditiveMenus_05Game_roads, scenes::BuildRoadScreen);
    Seconds(2.5f);  // the slide in, the pin's walk and the pictures' pop
    ASSERT_NE(Road(), nullptr);
  }
  static roads* Road() { return roads::Instance.get(); }
  static GameObject& InRoad(const std::string& path) {
    GameObject* o = SceneManager::GetSceneByPath(Scenes::AdditiveMenus_05Game_roads)->FindByPath("roads/" + path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  static std::array<bool, 6> Pressable() {
    const roads& r = *Road();
    std::array<bool, 6> out{};
    const std::array<const Ref<Button>*, 6> buttons{&r.b1, &r.b2, &r.b3, &r.b4, &r.b5, &r.b6};
    for (size_t i = 0; i < 6; ++i) out[i] = (*buttons[i])->interactable && (*buttons[i])->enabled();
    return out;
  }
  static bool Shown(const Ref<Image>& image) {
    return image->gameObject().activeInHierarchy() && image->transform().localScale.x > 0.5f;
  }
};

TEST_F(RoadScreenTest, TheGamesWonPlaceThePinAndAddTheRoadPoints) {
  struct Case {
    int wins, launches, countWin;
    std::array<bool, 6> pressable;
    float markerY;
    int points;
    bool tutorial;
    int band;  // the look of the road's pictures
  };
  using B = std::array<bool, 6>;
  const Case cases[] = {
      // The 60s row and the arena row both apply, in that order.
      {65, 3, 1, B{false, false, false, false, false, true}, roads::kMarkerArena, 525, false, 0},
      {45, 3, 1, B{false, false, true, false, true, false}, roads::kMarkerStage4, 100, false, 0},
      // A first visit: no row applies and the tutorial switches the stages off.
      {5, 1, 1, B{false, false, false, false, false, false}, scenes::RoadLayout::kStageLocalY[0], 0, true, 0},
      {5, 2, 1, B{true, false, false, false, false, false}, scenes::RoadLayout::kStageLocalY[0], 0, false, 0},
      // Exactly thirty wins, with the run's count a multiple of six: the third band's look.
      {30, 3, 0, B{false, false, false, true, false, false}, roads::kMarkerStage4, 75, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "wins " << c.wins << " launches " << c.launches);
    PrefsManager::WinsNumber(c.wins);
    PrefsManager::levelnum(c.wins + 1);
    PrefsManager::LaunchCount(c.launches);
    PrefsManager::Ulvaro(10);
    PlayerPrefs::SetInt(PrefsKeys::Count_Player_Win, c.countWin);
    OpenRoad();
    EXPECT_EQ(Pressable(), c.pressable);
    EXPECT_NEAR(Road()->Avatar->transform().localPosition().y, c.markerY, 0.5f);
    EXPECT_EQ(PrefsManager::Ulvaro(), 10 + c.points);
    EXPECT_EQ(Shown(Road()->ara), c.wins >= 50);
    EXPECT_EQ(Road()->firsttutorialpopups->localScale.x > 0.5f, c.tutorial);
    EXPECT_EQ(Road()->blockbtn->activeSelf(), c.tutorial) << "the cover stays through the tutorial only";
    const SpriteRef plate = Resources::LoadSprite("Road/plate_" + std::to_string(c.band));
    EXPECT_EQ(Road()->baseImage[0]->sprite->texture, plate->texture);
  }
}

TEST_F(RoadScreenTest, TheTutorialEndsWithTheFirstStageToPlay) {
  PrefsManager::WinsNumber(5);
  PrefsManager::LaunchCount(1);
  OpenRoad();
  for (const char* card : {"Tutorial 1/Next", "Tutorial 2/Next", "Tutorial 3/Next"}) {
    TapOn(InRoad(card));
    Seconds(0.8f);
  }
  EXPECT_GT(Road()->four->localScale.x, 0.9f);
  EXPECT_FALSE(Road()->blockbtn->activeSelf());
  EXPECT_EQ(Pressable(), (std::array<bool, 6>{true, false, false, false, false, false}));
  TapOn(Road()->b1->gameObject());
  ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded(Scenes::GameModule_TwoPlayerPortrait); }, 2));
}

// The older panel's switches, from the stored mutes, on the sound manager's sources; the
// record's switch, the level and the upload follow.
TEST_F(RoadScreenTest, TheOlderSettingsUnmuteAndMuteAndUpload) {
  struct Case {
    const char* row;
    const char* key;
    bool PlayFabData::*enabled;
    float PlayFabData::*volume;
    Ref<GameObject> SettingsManager::*tick;
  };
  const Case cases[] = {
      {"Sound", PrefsKeys::SoundMute, &PlayFabData::SoundEnabled, &PlayFabData::SoundVolume, &SettingsManager::soundChecked},
      {"Music", PrefsKeys::MusicMute, &PlayFabData::MusicEnabled, &PlayFabData::MusicVolume, &SettingsManager::musicChecked},
  };
  PrefsManager::LaunchCount(3);
  for (const Case& c : cases) PlayerPrefs::SetInt(c.key, 1);  // both muted in an earlier run
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    OpenRoad();
    TapOn(InRoad("Gear"));
    Seconds(0.5f);
    SettingsManager& panel = *SettingsManager::instance;
    GameObject& tick = *(panel.*c.tick);
    EXPECT_FALSE(tick.activeSelf()) << "muted when the panel opens";
    AudioManager& audio = *AudioManager::Instance();
    AudioSource& source = c.key == std::string(PrefsKeys::SoundMute) ? *audio.sfxSource : *audio.musicSource;

    for (const bool on : {true, false}) {
      SCOPED_TRACE(on ? "on" : "off");
      TapOn(InRoad(std::string("Settings panel/Card/") + c.row));
      Seconds(0.5f);
      EXPECT_EQ(tick.activeSelf(), on);
      EXPECT_EQ(PlayerPrefs::GetInt(c.key), on ? 0 : 1);
      EXPECT_EQ(source.mute, !on);
      EXPECT_EQ(Record().*c.enabled, on);
      EXPECT_EQ(Record().*c.volume, on ? 1.0f : 0.0f);
      EXPECT_EQ(LocalCopy().*c.enabled, on) << "uploaded at once";
      EXPECT_EQ(LocalCopy().*c.volume, on ? 1.0f : 0.0f);
    }
  }
}

// The pill shows the player's coins, as the menu's counter does: a theme bought (paid
// straight from the record) or coins won show there, whatever the older coin count says.
TEST_F(RoadScreenTest, TheCoinPillShowsThePlayersCoins) {
  Record().PlayerCoins = 0;
  PrefsManager::CoinsCount(300);
  OpenRoad();
  Text* pill = Road()->coinsCountText.get();
  ASSERT_NE(pill, nullptr);
  EXPECT_EQ(pill->text, "0");
  PlayFabDataManager::Current->UpdatePlayerCoins(120);
  Frames(1);
  EXPECT_EQ(pill->text, "120");
  Record().PlayerCoins -= 20;
  Frames(1);
  EXPECT_EQ(pill->text, "100");
}

}  // namespace
}  // namespace panels_test
