/*
 * Runs small interface components in test scenes and checks what they leave behind: which canvas
 * and seat panels survive a layout choice, how a squeezing button treats a second press, and
 * single calls that toggle images, emit particles or seek a video. A test builds its objects
 * inside a LoadScene callback, lets frames pass so that the components can act, then reads their
 * state back. The layout choice comes from stored preferences, so the fixture puts a new in-memory
 * store in place before and after each test.
 */
#include <gtest/gtest.h>

#include "audio/SoundResolver.h"
#include "localization/ButtonShrinkAnim.h"
#include "localization/ButtonView.h"
#include "localization/EmitParticles.h"
#include "localization/PlayOnEditor.h"
#include "localization/ScreenOrientationManager.h"
#include "localization/UIManager.h"
#include "platform/kvstore.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

class UiBehavioursTest : public testing_support::EngineTest {
 protected:
  // Without a new store, an orientation or seat key written by one test would still choose the
  // layout in the next.
  void SetUp() override { KeyValueStore::SetCurrent(KeyValueStore::InMemory()); }
  void TearDown() override { KeyValueStore::SetCurrent(KeyValueStore::InMemory()); }
};

struct Layouts {
  UIManager* manager = nullptr;
  Ref<GameObject> portrait, landscape;  // none once dropped
  Ref<GameObject> panels[8];  // portrait 2 score, 4 score, 2 results, 4 results; then landscape
};

Layouts BuildLayouts(testing_support::EngineHarness& h) {
  Layouts l;
  h.LoadScene("Layouts", [&](Scene& s) {
    l.portrait = s.CreateObject("Portrait");
    l.landscape = s.CreateObject("Landscape");
    // Both canvases start inactive, so an active one later proves that the manager switched it on.
    l.portrait->SetActive(false);
    l.landscape->SetActive(false);
    // The index order has to match the assignments below: within each group of four come
    // two-player score, four-player score, two-player results, four-player results. Panel 5, for
    // example, is the landscape score panel for four players.
    for (int i = 0; i < 8; ++i) l.panels[i] = s.CreateObject("Panel " + std::to_string(i), i < 4 ? &l.portrait->transform() : &l.landscape->transform());
    UIManager& m = s.CreateObject("UI").AddComponent<UIManager>();
    m.portraitCanvas = l.portrait;
    m.landscapeCanvas = l.landscape;
    m.portraitTwoPlayersScorePanel = l.panels[0];
    m.portraitFourPlayersScorePanel = l.panels[1];
    m.portraitTwoPlayersResultsPanel = l.panels[2];
    m.portraitFourPlayersResultsPanel = l.panels[3];
    m.landscapeTwoPlayersScorePanel = l.panels[4];
    m.landscapeFourPlayersScorePanel = l.panels[5];
    m.landscapeTwoPlayersResultsPanel = l.panels[6];
    m.landscapeFourPlayersResultsPanel = l.panels[7];
    l.manager = &m;
  });
  // Gives the manager a frame to choose a layout and the unused canvas time to go before the
  // caller looks.
  h.Frames(1);
  return l;
}

// The blocks depend on their order. The first needs a store with no keys, the second writes both
// keys, and the third overwrites only the seat key, so it still runs in portrait.
TEST_F(UiBehavioursTest, LayoutSwitchKeepsOneOrientationAndPicksPanelsBySeats) {
  {
    SCOPED_TRACE("neither key set");
    Layouts l = BuildLayouts(*this);
    EXPECT_EQ(UIManager::instance.get(), l.manager);
    EXPECT_TRUE(l.landscape->activeSelf());
    // The reference itself must be empty: a canvas that was merely inactive would still count as
    // present and fail here.
    EXPECT_FALSE(l.portrait);
    EXPECT_TRUE(l.manager->twoPlayersScorePanel == l.panels[4]);
    EXPECT_TRUE(l.manager->twoPlayersResultsPanel == l.panels[6]);
    EXPECT_FALSE(l.manager->fourPlayersScorePanel);
  }
  {
    SCOPED_TRACE("portrait, four players");
    PlayerPrefs::SetInt(UIManager::kOrientationKey, 1);
    PlayerPrefs::SetInt(UIManager::kNumOfPlayersKey, 1);
    Layouts l = BuildLayouts(*this);
    EXPECT_TRUE(l.portrait->activeSelf());
    EXPECT_FALSE(l.landscape);
    EXPECT_TRUE(l.manager->fourPlayersScorePanel == l.panels[1]);
    EXPECT_TRUE(l.manager->fourPlayersResultsPanel == l.panels[3]);
    EXPECT_FALSE(l.manager->twoPlayersScorePanel);
  }
  {
    SCOPED_TRACE("an unknown seat count");
    // A missing key gives the two-player panels and 1 gives the four-player ones; 2 matches
    // neither, so all four chosen panels must stay empty instead of falling back to a default.
    PlayerPrefs::SetInt(UIManager::kNumOfPlayersKey, 2);
    Layouts l = BuildLayouts(*this);
    EXPECT_FALSE(l.manager->twoPlayersScorePanel || l.manager->fourPlayersScorePanel ||
                 l.manager->twoPlayersResultsPanel || l.manager->fourPlayersResultsPanel);
  }
}

TEST_F(UiBehavioursTest, ASecondPressDuringTheSqueezeIsIgnored) {
  Button* button = nullptr;
  LoadScene("Button", [&](Scene& s) {
    GameObject& root = s.CreateObject("Root");
    root.AddComponent<Canvas>();
    root.transform().StretchToParent();
    GameObject& b = s.CreateObject("Button", &root.transform());
    b.transform().sizeDelta = {300, 150};
    b.AddComponent<Image>();
    button = &b.AddComponent<Button>();
    // A pressed scale of 1 takes the button's own press effect out of the measurement, so the
    // smallest scale seen below comes from the squeeze alone.
    button->pressedScale = 1;
    b.AddComponent<ButtonShrinkAnim>();
  });
  int clicks = 0;
  // The click sound stands for an accepted press. The comparison adds 1 for ButtonClick and 0 for
  // other cues, so unrelated sounds do not disturb the count.
  SoundResolver::Instance()->onEffectCue.Subscribe([&](SoundResolver::SFXKeys k) { clicks += k == SoundResolver::ButtonClick; });
  float least = 1;
  Tap({0, 0});  // the release lands a frame after the press: the squeeze has begun
  Tap({0, 0});
  // The scale goes down and comes back, so the end value cannot show how deep the squeeze went;
  // the minimum has to be sampled frame by frame.
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    least = std::min(least, button->transform().localScale.x);
  }
  EXPECT_EQ(clicks, 1);
  // The tolerance is wide because a frame may fall just beside the lowest point of the movement.
  EXPECT_NEAR(least, 0.7f, 0.02f);
  EXPECT_NEAR(button->transform().localScale.x, 1.f, 1e-4);
  EXPECT_FALSE(button->GetComponent<ButtonShrinkAnim>()->isAnimating);
}

TEST_F(UiBehavioursTest, SmallBehaviours) {
  RectTransform* coins = nullptr;
  ButtonView* view = nullptr;
  EmitParticles* emitter = nullptr;
  ParticleSystem* particles = nullptr;
  PlayOnEditor* video = nullptr;
  // Has to be set before the scene loads, since the coins container is placed from it by the end
  // of the first frame.
  Screen::SetSafeArea({0, 34, 1242, 2100});
  LoadScene("Bits", [&](Scene& s) {
    coins = &s.CreateObject("Coins").transform();
    s.CreateObject("Safe").AddComponent<ScreenOrientationManager>().coinsContainer = coins;
    GameObject& toggle = s.CreateObject("Toggle");
    view = &toggle.AddComponent<ButtonView>();
    view->onImage = s.CreateObject("On", &toggle.transform()).AddComponent<Image>();
    view->offImage = s.CreateObject("Off", &toggle.transform()).AddComponent<Image>();
    GameObject& confetti = s.CreateObject("Confetti");
    emitter = &confetti.AddComponent<EmitParticles>();
    // The particle system sits on a child, so the emitter has to look below its own object to find
    // it.
    particles = &s.CreateObject("Burst", &confetti.transform()).AddComponent<ParticleSystem>();
    GameObject& clip = s.CreateObject("Video");
    clip.AddComponent<VideoPlayer>();
    video = &clip.AddComponent<PlayOnEditor>();
  });
  Frames(1);
  EXPECT_FLOAT_EQ(coins->anchoredPosition.y, -41);

  view->SwitchState(false);
  EXPECT_FALSE(view->IsOn());
  EXPECT_TRUE(view->offImage->enabled());
  // With an argument SwitchState sets that state; without one it flips the present state, here
  // from off to on.
  view->SwitchState();
  EXPECT_TRUE(view->IsOn());
  EXPECT_FALSE(view->offImage->enabled());

  emitter->EmitSomeParticles();
  EXPECT_EQ(particles->emittedCount(), 144);

  video->SeekVideo(0.5f);
  // The seek is judged only after a frame has passed; by then the current and the last seek value
  // must agree.
  Frames(1);
  EXPECT_NEAR(video->CurrSeek, 0.5f, 0.02f);
  EXPECT_EQ(video->CurrSeek, video->LastSeek);
}

}  // namespace
