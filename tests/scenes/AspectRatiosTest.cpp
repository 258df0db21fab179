// The three screens a player sees most, in windows of the shapes phones and tablets have:
// the reference area fits whole (nothing cut off or stretched) and the margins it leaves
// carry the screen's own background or veil out to the window's edges, re-laid at once
// when the window changes shape.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kit/MarginBackdrop.h"
#include "kit/Scenes.h"
#include "match/GameSetting.h"
#include "match/RoundOneFlag.h"
#include "online/PlayFabDataManager.h"
#include "platform/kvstore.h"
#include "progression/ArenasManager.h"
#include "scenes/SceneTable.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;
using ZelboHelpers::Scenes;

struct Shape {
  const char* name;
  int width, height;
};
constexpr Shape kShapes[] = {{"9:16", 1080, 1920}, {"9:19.5", 1080, 2340}, {"3:4", 1536, 2048}};

// The axis-aligned box of a draw item in canvas units.
Rect Box(const DrawItem& item) {
  const Vector2 a = item.world.MultiplyPoint({item.rect.x, item.rect.y});
  const Vector2 b = item.world.MultiplyPoint({item.rect.x + item.rect.width, item.rect.y + item.rect.height});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool Covers(const Rect& box, Vector2 visible) {
  return box.x <= -visible.x / 2 + 0.5f && box.y <= -visible.y / 2 + 0.5f && box.x + box.width >= visible.x / 2 - 0.5f &&
         box.y + box.height >= visible.y / 2 - 0.5f;
}

class AspectRatiosTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    if (const char* assets = std::getenv("DOMINOES_ASSETS")) Resources::SetRoot(assets);
    KeyValueStore::SetCurrent(KeyValueStore::InMemory());
    Application::SetReachable(false);
    RoundOneFlag::Set(1);
    SceneManager::PersistentScene().CreateObject("ArenasManager").AddComponent<ArenasManager>();
    SceneManager::PersistentScene().CreateObject("PlayFabDataManager").AddComponent<PlayFabDataManager>();
    scenes::RegisterGameScenes();
  }
  void TearDown() override {
    Screen::SetResolution(1242, 2208, 0);
    KeyValueStore::SetCurrent(KeyValueStore::InMemory());
  }
  void Open(const std::string& screen) {
    if (screen == "result") {
      GameSetting::Instance()->IsTwoPlayerGame = false;
      scenes::OpenScene(Scenes::GameModule_TwoPlayerPortrait);
      Frames(3);
      SceneManager::LoadScene(Scenes::AdditiveMenus_05Game_Result, LoadSceneMode::Additive);
    } else {
      scenes::OpenScene(screen == "menu" ? Scenes::MainModule_MainMenu : Scenes::GameModule_TwoPlayerPortrait);
    }
    Frames(3);
  }
  DrawList Frame() {
    DrawList list;
    core().CollectDrawList(list);
    return list;
  }
  // Checks one frame at the window's current shape.
  void ExpectFilledToTheEdges(const std::string& screen) {
    const Vector2 visible = ZelboHelpers::MarginBackdrop::VisibleSize();
    const Vector2 ref = Screen::referenceSize();
    bool covered = false;
    for (const DrawItem& item : Frame().items) {
      const Rect box = Box(item);
      if (item.margins == Graphic::Margins::Inside) continue;
      covered = covered || Covers(box, visible);
      if (item.margins == Graphic::Margins::OnlyMargins && item.sprite) {
        // The background's own shape, grown evenly: not stretched.
        const float aspect = box.width / box.height;
        EXPECT_NEAR(aspect, ref.x / ref.y, 0.01f) << screen;
      }
    }
    EXPECT_TRUE(covered) << screen << ": the margins are left bare";
  }
};

TEST_F(AspectRatiosTest, EveryScreenFillsWindowsOfEveryShape) {
  for (const char* screen : {"menu", "game", "result"})
    for (const Shape& shape : kShapes) {
      SCOPED_TRACE(std::string(screen) + " at " + shape.name);
      Screen::SetResolution(1242, 2208, 0);
      Open(screen);
      Screen::SetResolution(shape.width, shape.height, 0);
      Frames(1);
      ExpectFilledToTheEdges(screen);
    }
}

TEST_F(AspectRatiosTest, AResizeReLaysTheSurroundInTheSameFrame) {
  Open("menu");
  for (const Shape& shape : {kShapes[1], kShapes[2], kShapes[0], kShapes[1]}) {
    SCOPED_TRACE(shape.name);
    Screen::SetResolution(shape.width, shape.height, 0);
    Frames(1);
    ExpectFilledToTheEdges("menu");
  }
}

// The canvas box of a named object of the open screens.
Rect BoxOf(const std::string& name) {
  GameObject* o = GameObject::FindWithName(name);
  if (!o) {
    ADD_FAILURE() << name << " is missing";
    return {};
  }
  const RectTransform& t = o->transform();
  const Vector2 a = t.TransformPoint(t.rect().min()), b = t.TransformPoint(t.rect().max());
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

TEST_F(AspectRatiosTest, OnATallPhoneWhatBelongsToAnEdgeReachesIt) {
  // 1080 x 2400 shows 1242 x 2760 units: 276 past the reference area above and below.
  Screen::SetResolution(1080, 2400, 0);
  const float top = 1104 + 276, bottom = -1104 - 276;
  Open("menu");
  EXPECT_NEAR(BoxOf("Tab bar").y, bottom, 0.5f) << "the tab bar sits on the bottom edge";
  EXPECT_NEAR(BoxOf("Top bar").max().y, top - 24, 30) << "the counters hang from the top edge";
  EXPECT_GE(BoxOf("Arena Background").height, 2760 - 0.5f);

  Open("game");
  const Rect field = BoxOf("Field");
  EXPECT_NEAR(field.height, 1140 + 552, 0.5f) << "the table takes the extra height";
  EXPECT_NEAR(BoxOf("HumanSeat").y, bottom + 2208 - 1990 - 110, 0.5f) << "the hand keeps its room to the bottom edge";
  EXPECT_NEAR(BoxOf("PauseButton").max().y, top - 105 + 62, 0.5f);
  EXPECT_GT(BoxOf("DropLine").y, BoxOf("HumanSeat").max().y - 1) << "the drop line stays above the hand";
  EXPECT_LT(BoxOf("DropLine").max().y, field.y) << "and below the field";
  EXPECT_GE(BoxOf("Background").height, 2760 - 0.5f) << "the felt covers the screen";
}

}  // namespace
