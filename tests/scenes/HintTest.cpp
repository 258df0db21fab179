// The hint of a free game: its button shows only in free games; a tap lifts the tile the
// Hard computer would play in the human's place, higher than the other playable tiles, and
// marks the end it would join; the hint is gone once the turn is over.

#include "match/GameController.h"
#include "match/GameSetting.h"
#include "match/PlayableHints.h"
#include "scenes/GameScreenFixture.h"

namespace game_screen_test {
namespace {

class HintTest : public GameScreenTest {
 protected:
  void OpenFree() {
    GameSetting::Instance()->SetUpFreeGame(DominoRules::PlayMode::Draw, DominoRules::Strength::Normal);
    SceneManager::LoadScene(ZelboHelpers::Scenes::GameModule_TwoPlayerPortrait);
    Frames(3);
    driver = GameModuleController::Instance.get();
    ASSERT_NE(driver, nullptr);
    hints = driver->gameObject().scene()->FindObjectOfType<PlayableHints>();
    ASSERT_NE(hints, nullptr);
  }
  // What the Hard computer's rule picks from the human's hand.
  RockView* HardPick() {
    const DominoRules::Strength was = Human().strength;
    Human().strength = DominoRules::Strength::Hard;
    const DominoRules::HardView seen = driver->gameController->SeenBy(&Human());
    RockView* pick = Human().FindRockForMove(Table().TopNumber(), Table().BottomNumber(), &seen);
    Human().strength = was;
    return pick;
  }
  static float Rise(const RockView& rock) { return rock.frontImage->transform().localPosition().y; }
  PlayableHints* hints = nullptr;
};

TEST_F(HintTest, OnlyAFreeGameHasTheHintButton) {
  Frames(2);
  GameObject* button = GameObject::FindWithName("TwoPlayerPortrait")->Find("HintButton");
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->activeSelf()) << "a streak game";
  OpenFree();
  EXPECT_TRUE(GameObject::FindWithName("TwoPlayerPortrait")->Find("HintButton")->activeSelf());
}

TEST_F(HintTest, TheHintLiftsTheHardChoiceAndMarksItsEndForTheTurn) {
  OpenFree();
  const Vector2 button = GameObject::FindWithName("HintButton")->transform().position().xy();
  int hinted = 0;
  PlayToTheEnd([&] { EXPECT_EQ(hints->Hinted(), nullptr) << "the turn is over"; },
               [&] {
                 RockView* pick = Table().rocksOnTable.empty() ? nullptr : HardPick();
                 if (!pick) return false;
                 Tap(button);
                 Frames(2);
                 RockView* shown = hints->Hinted();
                 EXPECT_EQ(shown, pick);
                 if (!shown) return false;
                 ++hinted;
                 EXPECT_EQ(Rise(*shown), hints->hintLift);
                 for (const auto& r : Human().playerRocks)
                   if (r && r.get() != shown && hints->Playable(*r)) {
                     EXPECT_EQ(Rise(*r), hints->lift);
                   }
                 const bool top = hints->HintedEndIsTop();
                 EXPECT_EQ(top, Table().IsMatchTopTableRock(*shown));
                 EXPECT_TRUE(hints->endMarker[top ? 0 : 1]->gameObject().activeSelf());
                 EXPECT_FALSE(hints->endMarker[top ? 1 : 0]->gameObject().activeSelf());
                 return false;  // the player plays as they like
               });
  EXPECT_GT(hinted, 0);
}

}  // namespace
}  // namespace game_screen_test
