#include "scenes/HouseAdScene.h"

#include "online/HouseAdController.h"
#include "scenes/kit/ScreenKit.h"

namespace scenes {

using namespace engine;

namespace {

constexpr const char* kTable = "HouseAd";
// Over every screen of the game, the reward scenes included.
constexpr int kSortingOrder = 200;

// The card spans 620 to 1580 down the screen, which leaves 85 under the headline (ending at 535)
// and 65 above the pitch (starting at 1645). A larger card needs those moved.
constexpr kit::At kCard{621, 1100};
constexpr Vector2 kCardSize{960, 960};
const Color kGold = Color::FromHex(0xF6C945);
const Color kInk = Color::FromHex(0x2A1240);

// `name` serves both as the slide's object name and as its key in the HouseAd string table, so it
// must match an entry there.
struct Theme {
  const char* picture;
  const char* name;
};
// The slides are built and handed over in this order. A new entry needs only its picture and its
// string, as the loop takes in the whole array.
constexpr Theme kThemes[] = {
    {"HouseAd/theme_emerald", "Emerald"},
    {"HouseAd/theme_royal", "Royal"},
    {"HouseAd/theme_desert", "Desert"},
    {"HouseAd/theme_rose", "Rose"},
};

// One theme: its table in a frame, the name on a ribbon across the bottom.
RectTransform& ThemeSlide(Scene& scene, RectTransform* parent, const Theme& theme) {
  // Every slide gets the same place and size, so they lie on top of one another, the last one
  // uppermost.
  GameObject& slide = kit::Place(scene, theme.name, parent, kCard, kCardSize);
  RectTransform* s = &slide.transform();
  kit::Picture(scene, "Table", s, {480, 470}, {940, 940}, theme.picture, kit::Fit::KeepAspect);
  kit::Picture(scene, "Ribbon", s, {480, 880}, {780, 160}, "HouseAd/ribbon", kit::Fit::Fill);
  kit::Label(scene, "Name", s, {480, 870}, {660, 105}, {kTable, theme.name},
             kit::Title().Size(78).Colors(Color::white(), Color::FromHex(0x6B1020)));
  return slide.transform();
}

// The seconds left inside a ring that empties as they run out.
void Countdown(Scene& scene, RectTransform* r, HouseAdController& ad) {
  GameObject& box = kit::Place(scene, "Countdown", r, {HouseAdLayout::kCloseX, HouseAdLayout::kCloseY}, {150, 150});
  RectTransform* b = &box.transform();
  kit::Picture(scene, "Track", b, {75, 75}, {150, 150}, "HouseAd/ring_track");
  Image& ring = kit::Picture(scene, "Ring", b, {75, 75}, {150, 150}, "HouseAd/ring");
  // The fill settings below take effect only on a filled image; a simple one would always be drawn
  // whole.
  ring.type = Image::Type::Filled;
  ring.fillMethod = Image::FillMethod::Radial360;
  ring.fillOrigin = 2;
  ring.fillClockwise = false;
  ad.countdownRing = ring;
  // The cast drops any fraction, so the first number shown is whole: 7.9 would read 7.
  ad.countdownText = kit::ValueLabel(scene, "Seconds", b, {75, 78}, {110, 90}, kit::Counter().Size(70),
                                     std::to_string(static_cast<int>(HouseAdLayout::kSeconds)));
  ad.countdown = box.transform();
}

}  // namespace

void BuildHouseAd(Scene& scene) {
  GameObject& root = kit::Stretch(scene, scene.name(), nullptr);
  root.AddComponent<Canvas>().sortingOrder = kSortingOrder;
  RectTransform* r = &root.transform();
  HouseAdController& ad = root.AddComponent<HouseAdController>();
  ad.duration = HouseAdLayout::kSeconds;
  ad.group = root.AddComponent<CanvasGroup>();

  // The backdrop takes every touch: nothing under an advertisement can be pressed.
  GameObject& back = kit::Stretch(scene, "Backdrop", r, 200);
  kit::Picture(back, "HouseAd/backdrop", kit::Fit::Fill, true);

  kit::Picture(scene, "Badge", r, {150, 150}, {190, 96}, "HouseAd/badge");
  kit::Label(scene, "Badge Text", r, {150, 150}, {160, 80}, {kTable, "Badge"},
             kit::Body().Size(50).Bold().Fill(kInk).Shadow(Color::clear(), {0, 0}));
  kit::Picture(scene, "Logo", r, {621, 270}, {460, 230}, "Menu/logo", kit::Fit::KeepAspect);
  kit::Label(scene, "Headline", r, {621, 470}, {1100, 130}, {kTable, "Headline"},
             kit::Title().Size(96).Colors(kGold, Color::FromHex(0x5E0E16)));

  for (const Theme& theme : kThemes) ad.slides.push_back(ThemeSlide(scene, r, theme));

  kit::Label(scene, "Pitch", r, {621, 1700}, {1080, 110}, {kTable, "Pitch"}, kit::Body().Size(60));
  kit::Picture(scene, "Store Plate", r, {621, 1850}, {700, 150}, "HouseAd/call_to_action");
  kit::Label(scene, "Store", r, {621, 1850}, {620, 110}, {kTable, "Store"}, kit::Body().Size(60).Bold().Fill(kGold));

  // Shown while a rewarded advertisement counts down.
  Text& rewardIn = kit::Label(scene, "Reward In", r, {621, 2010}, {900, 90},
                              LocalizedString(kTable, "RewardIn").Arg("0", static_cast<int>(HouseAdLayout::kSeconds)),
                              kit::Body().Size(52).Fill(Color(1, 1, 1, 0.8f)));
  ad.rewardInText = kit::Binding(rewardIn);

  GameObject& notice = kit::Place(scene, "Reward Notice", r, {621, 2010}, {900, 120});
  kit::Picture(scene, "Plate", &notice.transform(), {450, 60}, {900, 120}, "HouseAd/notice");
  ad.rewardNoticeText = kit::Binding(kit::Label(scene, "Text", &notice.transform(), {450, 60}, {840, 100},
                                                {kTable, "RewardEarned"},
                                                kit::Title().Size(68).Colors(Color::white(), Color::FromHex(0x1D5E20))));
  ad.rewardNotice = notice.transform();

  kit::Picture(scene, "Bar Track", r, {621, 2120}, {1242, 24}, "HouseAd/bar_track");
  Image& fill = kit::Picture(scene, "Bar Fill", r, {621, 2120}, {1242, 24}, "HouseAd/bar_fill");
  fill.type = Image::Type::Filled;
  fill.fillMethod = Image::FillMethod::Horizontal;
  fill.fillAmount = 0;
  ad.progressFill = fill;

  Countdown(scene, r, ad);
  ad.closeButton = kit::IconButton(scene, "Close", r, {HouseAdLayout::kCloseX, HouseAdLayout::kCloseY}, {150, 150},
                                   "HouseAd/close");
}

}  // namespace scenes
