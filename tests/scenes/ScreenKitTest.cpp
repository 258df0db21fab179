// The screen kit's one coordinate convention and its labels by table entry.

#include <gtest/gtest.h>

#include "localization/LanguageSwitch.h"
#include "platform/localization.h"
#include "scenes/kit/ScreenKit.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;
namespace kit = scenes::kit;

// Checks that objects placed through the kit land where their parent's top-left corner says, and
// that a label follows the selected locale. Each test loads a scene with an empty builder, adds
// objects through the kit, then reads world positions or text back from them.
class ScreenKitTest : public testing_support::EngineTest {};

TEST_F(ScreenKitTest, PlacesAreFromTheTopLeftOfTheParent) {
  Scene& scene = LoadScene("Kit", [](Scene&) {});
  GameObject& card = kit::Place(scene, "Card", nullptr, {621, 1104}, {1000, 1400});
  GameObject& corner = kit::Place(scene, "Corner", nullptr, {0, 0}, {10, 10});
  GameObject& inCard = kit::Place(scene, "InCard", &card.transform(), {100, 200}, {10, 10});
  GameObject& middle = kit::Place(scene, "Middle", &card.transform(), kit::Middle(&card.transform()), {10, 10});
  GameObject& filled = kit::Stretch(scene, "Fill", &card.transform());
  GameObject& inFilled = kit::Place(scene, "InFill", &filled.transform(), {0, 1400}, {10, 10});

  auto world = [](GameObject& o) { return Vector2{o.transform().position().x, o.transform().position().y}; };
  EXPECT_EQ(world(card), (Vector2{0, 0}));
  EXPECT_EQ(world(corner), FromTopLeft(0, 0));
  // The given point is the object's centre: the card, 1000 by 1400 around (621, 1104), has its
  // corner at (121, 404), so (100, 200) inside it is (221, 604) on the screen.
  EXPECT_EQ(world(inCard), FromTopLeft(621 - 500 + 100, 1104 - 700 + 200));
  EXPECT_EQ(world(middle), (Vector2{0, 0}));
  // The stretched object takes the card's size, so (0, 1400) is the card's bottom-left corner: 404
  // + 1400 = 1804.
  EXPECT_EQ(world(inFilled), FromTopLeft(121, 1804));
}

TEST_F(ScreenKitTest, ALabelShowsItsEntryInTheSelectedLocale) {
  Resources::RegisterText("Localization/KitSample", R"({"Play": {"en": "Play", "ar": "العب"}})");
  Scene& scene = LoadScene("Kit", [](Scene&) {});
  Text& label = kit::Label(scene, "Play", nullptr, {621, 1000}, {400, 100}, {"KitSample", "Play"}, kit::Title());
  EXPECT_EQ(label.text, "Play");
  // The label already exists when the locale changes, so its text, direction and font must all be
  // updated in place.
  Localization::SelectLocale(0);
  EXPECT_EQ(label.text, "العب");
  EXPECT_TRUE(label.rightToLeft);
  ASSERT_TRUE(label.font);
  EXPECT_EQ(label.font->family, "Arabic");
}

}  // namespace
