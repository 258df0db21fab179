/*
 * Builds the one card shared by panels that have nothing to open yet. The caller supplies the
 * emblem, title and line; the rays, ribbon, clock and "ComingSoon" text are the same on each card.
 */
#include "scenes/MenuCards.h"

#include "scenes/kit/ScreenKit.h"

namespace scenes {

using namespace engine;
namespace kit = scenes::kit;

namespace {

constexpr const char* kTable = "MainMenu";
constexpr Vector2 kCardSize{980, 1320};

}  // namespace

void BuildComingSoonCard(Scene& scene, RectTransform* panel, const ComingSoonCard& card) {
  const kit::At centre = kit::Middle(panel);
  GameObject& plate = kit::Place(scene, "Coming soon", panel, centre.Offset(0, 40), kCardSize);
  kit::Picture(plate, "Menu/coming_soon_card");
  RectTransform* c = &plate.transform();

  // Rays and emblem share a centre, and the rays come first so that they show around the emblem,
  // 820 against 400 units.
  kit::Picture(scene, "Rays", c, {490, 430}, {820, 820}, "Menu/rays", kit::Fit::KeepAspect);
  kit::Picture(scene, "Emblem", c, {490, 430}, {400, 400}, card.icon, kit::Fit::KeepAspect);

  // Centred at y 40 and 163 high, the banner rises about 41 units above the card's top edge.
  GameObject& banner = kit::Place(scene, "Banner", c, {490, 40}, {760, 163});
  kit::Picture(banner, "Menu/card_ribbon", kit::Fit::KeepAspect);
  kit::Label(scene, "Title", &banner.transform(), {380, 62}, {520, 100}, {kTable, card.titleEntry},
             kit::Title().Size(66));

  kit::Label(scene, "Soon", c, {490, 780}, {820, 130}, {kTable, "ComingSoon"},
             kit::Title().Size(104).Colors(Color::FromHex(0xFFD95A), Color::FromHex(0x5A3A08)));
  kit::Label(scene, "Line", c, {490, 930}, {780, 170}, {kTable, card.lineEntry}, kit::Body().Size(52));
  kit::Picture(scene, "Clock", c, {490, 1120}, {150, 150}, "Menu/clock", kit::Fit::KeepAspect);
}

}  // namespace scenes
