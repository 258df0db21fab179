// The arena road: the valley with the winding road, five stage plates and the arena gate,
// the player's pin, the play button, the coins and the counters, the first visit's
// tutorial, and the older settings panel behind the gear.

#include <string>

#include "kit/ModalView.h"
#include "kit/NavigationController.h"
#include "menus/SettingsManager.h"
#include "platform/localization.h"
#include "progression/MenuAnimationroads.h"
#include "progression/RoadCounters.h"
#include "progression/roads.h"
#include "scenes/MainMenuParts.h"
#include "scenes/RoadScene.h"
#include "scenes/kit/ScreenKit.h"

namespace scenes {

using namespace engine;
using namespace RoadLayout;

namespace {

constexpr const char* kTable = "Road";
// Band 0 needs no sprite list, because the buttons are built with its pictures. The table of lists
// in BuildRoadScreen has kBands - 1 = 9 slots and names nine ArenaStage lists. Raising this number
// alone would leave a null slot there that the loading loop dereferences, so add a list for a new
// band as well, and a plate and a gate picture.
constexpr int kBands = 10;  // band 0 is the road's own look, 1-9 the looks at 10 ... 90 wins
constexpr float kPlateSize = 220, kGlowSize = 340;
constexpr Vector2 kGateSize{400, 330};

Color Gold() { return Color::FromHex(0xFFE27A); }
Color Cream() { return Color::FromHex(0xFFF4D6); }

std::string Plate(int band) { return "Road/plate_" + std::to_string(band); }
std::string Gate(int band) { return "Road/gate_" + std::to_string(band); }

// An x measured from the left in English and from the right in Arabic.
float Side(float x, bool rtl) { return rtl ? kit::kReferenceWidth - x : x; }

// Everything on the road, placed in the road's own space: local y up from its origin.
struct RoadPieces {
  // The road's own transform is the parent of the glows, plates, tags and pin, so moving it moves
  // them together.
  RectTransform* road;
  // The kit measures y downwards while the stage heights count upwards, hence the sign change: a
  // local y of 300 becomes -300, which is 300 units above the road's origin.
  kit::At At(float x, float localY) const { return {x, -localY}; }
};

// Builds the light behind a stage, with stages counted from 0 and 5 standing for the gate.
// kStageLocalY holds the height of the pin, so the picture is lowered by the plate's or the gate's
// distance below it to share the centre of the button it lights.
Image& Glow(Scene& scene, const RoadPieces& r, const char* name, int stage, const char* picture, float size) {
  const float below = stage == 5 ? kGateBelowPin : kPlateBelowPin;
  Image& glow = kit::Picture(scene, name, r.road, r.At(kStageX, kStageLocalY[stage] - below), {size, size},
                             picture, kit::Fit::KeepAspect);
  glow.transform().localScale = Vector3::zero();  // scaled in when reached
  return glow;
}

// Builds one numbered stage, counted from 0, and the tag with its wins. The tag is a child of the
// road and not of the plate, so scaling the plate leaves it alone. The returned button carries the
// picture that BuildRoadScreen later puts in baseImage.
Button& StagePlate(Scene& scene, const RoadPieces& r, int stage) {
  const float y = kStageLocalY[stage] - kPlateBelowPin;
  Button& plate = kit::IconButton(scene, "Stage " + std::to_string(stage + 1), r.road, r.At(kStageX, y),
                                  {kPlateSize, kPlateSize}, Plate(0), kit::Fit::KeepAspect);
  // The number is a label of its own, 4 units above the plate's middle, so one plate picture
  // serves all five stages and a change of band leaves the number standing.
  kit::ValueLabel(scene, "Number", &plate.transform(), {kPlateSize / 2, kPlateSize / 2 - 4}, {150, 130},
                  kit::Title().Size(96).Colors(Color::white(), Color::FromHex(0x3A2A10)), std::to_string(stage + 1));
  // What the stage asks, beside it on the side the road swings away from (the road's
  // picture is the same in both languages, so the sides are too).
  const bool right = stage % 2 == 0;
  GameObject& tag = kit::Place(scene, "Wins", r.road, r.At(kStageX + (right ? 300.f : -300.f), y), {300, 84});
  kit::Picture(tag, "Panels/requirement_pill");
  // The wins asked are stage * 10, so the first plate shows 0 and the fifth 40. The gate's tag,
  // built in BuildRoadScreen, goes on with 50.
  kit::Label(scene, "Label", &tag.transform(), {150, 40}, {270, 64}, LocalizedString(kTable, "StageWins").Arg("0", stage * 10),
             kit::Counter().Size(40));
  return plate;
}

// Builds one tutorial card. With a next handler the card is 560 high, with the text at 210 and the
// button at 430. With null there is no button, and the card shrinks to 300 with the text at its
// middle, 150.
GameObject& TutorialCard(Scene& scene, RectTransform* parent, const char* name, float y, const char* entry,
                         roads& screen, void (roads::*next)()) {
  GameObject& card = kit::Place(scene, name, parent, {621, y}, {980, next ? 560.f : 300.f});
  kit::Picture(card, "Results/card");
  RectTransform* c = &card.transform();
  const float textY = next ? 210.f : 150.f;
  kit::Label(scene, "Text", c, {490, textY}, {840, next ? 260.f : 200.f}, {kTable, entry},
             kit::Body().Size(54).Fill(Cream()).Outline(Color::clear(), 0));
  if (next) {
    kit::Button(scene, "Next", c, {490, 430}, {460, 140}, "Results/button_green", {kTable, "Next"})
        .button.onClick.Subscribe(screen, next);
  }
  // The card stays active but has no size, so it is shown by scaling it up and not by switching it
  // on.
  card.transform().localScale = Vector3::zero();
  return card;
}

// Builds the back button, title, gear, coins and counters straight under the screen's root.
// BuildRoadScreen looks these pieces up by name for the slide, so a renamed piece must be renamed
// there too. The gear goes back through gearOut because the panel it opens is built last.
void BuildTopBar(Scene& scene, RectTransform* r, roads& screen, bool rtl, Button*& gearOut) {
  Button& back = kit::IconButton(scene, "Back", r, {Side(kBackX, rtl), kTopY}, {130, 130}, "Road/back");
  // A negative x scale flips the arrow, so that back points to the right in Arabic.
  if (rtl) back.transform().localScale = {-1, 1, 1};
  back.onClick.Subscribe(screen, &roads::UnLoadScene);
  kit::Label(scene, "Title", r, {621, kTopY}, {760, 120}, {kTable, "Title"},
             kit::Title().Size(86).Colors(Gold(), Color::FromHex(0x6B3A08)));
  gearOut = &kit::IconButton(scene, "Gear", r, {Side(kGearX, rtl), kTopY}, {130, 130}, "Settings/gear");

  const Vector2 pillSize{330, 96};
  GameObject& pill = kit::Place(scene, "Coins", r, {Side(kCoinsX, rtl), kInfoY}, pillSize);
  screen.coinsCountText = CounterPill(scene, pill, pillSize, "Menu/coin", 84);
  // The plus sits at the pill's right end, past its number, in both languages.
  kit::IconButton(scene, "More coins", r, {Side(kCoinsX, rtl) + (kCoinsPlusX - kCoinsX), kInfoY}, {70, 70}, "Results/plus")
      .onClick.Subscribe(screen, &roads::HideNoOnternetLabel);

  GameObject& counters = kit::Place(scene, "Counters", r, {Side(kCountersX, rtl), kInfoY}, {520, 110});
  RectTransform* c = &counters.transform();
  // The component keeps both labels so that it can rewrite them. Until then they read 0. Their
  // centres, 28 and 82, lie one line height of 54 apart.
  RoadCounters& view = counters.AddComponent<RoadCounters>();
  view.winsText = kit::Label(scene, "Wins", c, {260, 28}, {520, 54}, LocalizedString(kTable, "WinsLine").Arg("0", 0),
                             kit::Body().Size(40).Fill(Color::white()));
  view.pointsText = kit::Label(scene, "Points", c, {260, 82}, {520, 54},
                               LocalizedString(kTable, "PointsLine").Arg("0", 0), kit::Body().Size(40).Fill(Gold()));
}

// The older settings: the player's picture, sound and music ticks and more coins.
void BuildSettingsPanel(Scene& scene, RectTransform* r, Button& gear, bool rtl) {
  GameObject& panel = kit::Stretch(scene, "Settings panel", r);
  Canvas& canvas = panel.AddComponent<Canvas>();
  // The panel gets a sorting order of its own, 30 against the root canvas's 0, so it is drawn over
  // the road whatever its siblings are.
  canvas.overrideSorting = true;
  canvas.sortingOrder = 30;
  CanvasGroup& group = panel.AddComponent<CanvasGroup>();
  RectTransform* p = &panel.transform();
  // The veil comes before the card so that it darkens the road and not the card itself.
  kit::Veil(scene, p, 0.7f);
  const Vector2 cardSize{960, 980};
  GameObject& card = kit::Place(scene, "Card", p, {621, kPanelY}, cardSize);
  kit::Picture(card, "Results/card");
  RectTransform* c = &card.transform();
  // The card's top left corner on the screen. The layout constants are screen positions while the
  // card's children are placed from this corner, so the helper below subtracts it: the corner's x
  // is 621 - 480 = 141, and in(621, 710) gives x 480, the middle of the card.
  const kit::At top{621 - cardSize.x / 2, kPanelY - cardSize.y / 2};
  auto in = [&](float x, float y) { return kit::At{x - top.x, y - top.y}; };
  kit::Label(scene, "Title", c, in(621, 710), {700, 110}, {"Settings", "SettingsTitle"},
             kit::Title().Size(80).Colors(Gold(), Color::FromHex(0x6B3A08)));

  SettingsManager& settings = panel.AddComponent<SettingsManager>();
  GameObject& picture = kit::Place(scene, "Player picture", c, in(621, 860), {170, 170});
  kit::Picture(picture, "Avatars/0", kit::Fit::KeepAspect);
  kit::Picture(scene, "Ring", c, in(621, 860), {200, 200}, "Panels/avatar_ring");
  settings.playerPic = picture;

  // Builds one row and returns its tick, which the caller hands to the settings component to show
  // or hide. The whole plate is the button, so a press beside the box counts as well.
  auto row = [&](const char* name, float y, const char* icon, const char* caption, void (SettingsManager::*press)()) {
    GameObject& plate = kit::Place(scene, name, c, in(621, y), {820, 140});
    kit::Picture(plate, "Settings/row", kit::Fit::Fill, true);
    RectTransform* pr = &plate.transform();
    // Inside the plate x runs from 0 to 820, so the mirrored icon stands at 740 and not at the
    // screen's mirrored position.
    const float iconX = rtl ? 820 - 80.f : 80.f;
    kit::Picture(scene, "Icon", pr, {iconX, 70}, {100, 100}, icon, kit::Fit::KeepAspect);
    kit::LabelStyle style = kit::Body().Size(50).Outline(Color::clear(), 0);
    style.alignment = rtl ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
    kit::Label(scene, "Caption", pr, {410, 70}, {470, 100}, {"Settings", caption}, style);
    // The box is mirrored across the screen first and then moved into the plate, whose left edge
    // is at 621 - 410 = 211.
    const float boxX = (rtl ? kit::kReferenceWidth - kPanelBoxX : kPanelBoxX) - (621 - 410);
    kit::Picture(scene, "Box", pr, {boxX, 70}, {110, 110}, "Road/tick_box");
    GameObject& tick = kit::Place(scene, "Tick", pr, {boxX, 66}, {110, 110});
    kit::Picture(tick, "Road/tick");
    plate.AddComponent<Button>().onClick.Subscribe(settings, press);
    return &tick;
  };
  settings.soundChecked = *row("Sound", kPanelSoundY, "Settings/sound", "Sound", &SettingsManager::ManagerSoundEffects);
  settings.musicChecked = *row("Music", kPanelMusicY, "Settings/music", "Music", &SettingsManager::ManageMusic);
  kit::Button(scene, "More coins", c, in(621, kPanelCoinsY), {560, 150}, "Results/button_gold", {kTable, "MoreCoins"})
      .button.onClick.Subscribe(settings, &SettingsManager::GetMoreCoins);

  Button& close = kit::IconButton(scene, "Close", c, in(Side(kPanelCloseX, rtl), kPanelCloseY), {110, 110}, "Results/close");
  // The modal fades the whole panel through its group, but scales the card alone, so the veil
  // keeps covering the screen during the animation.
  auto& modal = panel.AddComponent<ZelboHelpers::ModalView>();
  modal.showHideAnimation = ZelboHelpers::ModalView::ShowHideAnimation::FadeAndScale;
  modal.animatedCanvasGroup = group;
  modal.animatedRectTransform = card.transform();
  modal.closeButtons = {close};
  // The local name is itself a reference, so the capture binds to the component on the panel and
  // stays good after this function returns.
  gear.onClick.Subscribe(modal, [&modal] { modal.Show(); });
  panel.SetActive(false);
}

}  // namespace

// Builds the screen from back to front: valley, lit road, glows, plates, pin, play button, top
// bar, notice, cover, tutorial cards, hand and settings panel. Later siblings lie over earlier
// ones, so moving a block also changes what it covers and which touches it takes. The roads and
// MenuAnimationroads components are added early because the later blocks fill in their fields.
void BuildRoadScreen(Scene& scene) {
  const bool rtl = Localization::SelectedLocale().rightToLeft;
  GameObject& root = kit::Stretch(scene, "roads", nullptr);
  root.AddComponent<Canvas>().sortingOrder = 0;
  auto& nav = root.AddComponent<ZelboHelpers::NavigationController>();
  CanvasGroup& main = root.AddComponent<CanvasGroup>();
  RectTransform* r = &root.transform();
  Image& backdrop = kit::Stretch(scene, "Backdrop", r, 600).AddComponent<Image>();
  backdrop.color = Color::FromHex(0x0D1440);
  backdrop.raycastTarget = false;
  kit::Picture(kit::Stretch(scene, "Valley", r), "Road/background");

  roads& screen = root.AddComponent<roads>();
  screen.navigationController = nav;
  screen.Main = main;
  MenuAnimationroads& anim = root.AddComponent<MenuAnimationroads>();
  screen.menuAnimation = anim;

  // The lit road is shared: the screen gets the picture and the animation its transform. It starts
  // at no size, so nothing is lit until one of them scales it.
  Image& trail = kit::Picture(kit::Stretch(scene, "Lit road", r), "Road/trail");
  trail.transform().localScale = Vector3::zero();
  screen.Mask = trail;
  anim.msk = trail.transform();

  // The road has no height, so its origin lies exactly at kOriginY. It is 1242 wide and centred on
  // 621, so an x inside it equals the x on the screen.
  const RoadPieces road{&kit::Place(scene, "Road", r, {621, kOriginY}, {1242, 0}).transform()};
  const float arenaY = kStageLocalY[5] - kGateBelowPin;
  // The rays and glows come before the buttons, so they shine from behind the plates and the gate.
  screen.ara = Glow(scene, road, "Arena rays", 5, "Road/rays", 720);
  screen.fir = Glow(scene, road, "Glow 1", 0, "Road/glow", kGlowSize);
  screen.sec = Glow(scene, road, "Glow 2", 1, "Road/glow", kGlowSize);
  screen.thi = Glow(scene, road, "Glow 3", 2, "Road/glow", kGlowSize);
  screen.fou = Glow(scene, road, "Glow 4", 3, "Road/glow", kGlowSize);
  screen.five = Glow(scene, road, "Glow 5", 4, "Road/glow", kGlowSize);

  Button* plates[5];
  for (int i = 0; i < 5; ++i) plates[i] = &StagePlate(scene, road, i);
  Button& gate = kit::IconButton(scene, "Arena", road.road, road.At(kStageX, arenaY), kGateSize, Gate(0), kit::Fit::KeepAspect);
  // Local y runs upwards, so arenaY - 60 puts the tag 60 units below the gate's middle.
  GameObject& arenaTag = kit::Place(scene, "Wins", road.road, road.At(kStageX - 330, arenaY - 60), {300, 84});
  kit::Picture(arenaTag, "Panels/requirement_pill");
  kit::Label(scene, "Label", &arenaTag.transform(), {150, 40}, {270, 64}, LocalizedString(kTable, "StageWins").Arg("0", 50),
             kit::Counter().Size(40));
  screen.b1 = *plates[0];
  screen.b2 = *plates[1];
  screen.b3 = *plates[2];
  screen.b4 = *plates[3];
  screen.b5 = *plates[4];
  screen.b6 = gate;
  // The order is a rule: baseImage receives the five plates and then the gate, and the band lists
  // below are filled in the same order, so an index means the same button in both.
  for (Button* b : {plates[0], plates[1], plates[2], plates[3], plates[4], &gate}) {
    b->onClick.Subscribe(screen, &roads::OnStagePressButton);
    screen.baseImage.push_back(b->GetComponent<Image>());
  }
  // Turns the nine separate lists into a table that the loop can index: band 1 is in slot 0 and
  // band 9 in slot 8.
  std::vector<SpriteRef>* bands[kBands - 1] = {&screen.ArenaStage1, &screen.ArenaStage2, &screen.ArenaStage3,
                                               &screen.ArenaStage4, &screen.ArenaStage5, &screen.ArenaStage6,
                                               &screen.ArenaStage7, &screen.ArenaStage8, &screen.ArenaStage9};
  for (int band = 1; band < kBands; ++band) {
    std::vector<SpriteRef>& pictures = *bands[band - 1];
    // The stages share one plate picture within a band. It is still stored five times, so that the
    // gate lands at index 5, as in baseImage.
    for (int i = 0; i < 5; ++i) pictures.push_back(Resources::LoadSprite(Plate(band)));
    pictures.push_back(Resources::LoadSprite(Gate(band)));
  }

  // Before the first stage is reached: where the journey starts.
  GameObject& start = kit::Place(scene, "Start here", road.road,
                                 road.At(kStageX - 300, kStageLocalY[0] - kPlateBelowPin), {300, 84});
  kit::Picture(start, "Panels/current_tag");
  kit::Label(scene, "Label", &start.transform(), {150, 40}, {270, 64}, {kTable, "Start"}, kit::ButtonText().Size(40));
  // The tag stands 300 units left of the first plate, whose wins tag is on the right, so the two
  // don't meet.
  screen.b7 = start;

  // The player's pin; its tip stands on the stage reached.
  GameObject& pin = kit::Place(scene, "Pin", road.road, road.At(kStageX, kStageLocalY[0]), {170, 212});
  screen.Avatar = kit::Picture(pin, "Road/pin");
  // The face is centred across the pin's 170 units but sits at 85 of its 212 in height, in the
  // round upper part above the tip.
  Image& face = kit::Picture(scene, "Avatar", &pin.transform(), {85, 85}, {124, 124}, "Avatars/0", kit::Fit::KeepAspect);
  screen.PlayerAvatar = face;

  kit::BuiltButton play = kit::Button(scene, "Play", r, {kPlayX, kPlayY}, {620, 170}, "Results/button_green",
                                      {kTable, "Play"}, kit::ButtonText().Size(76));
  play.button.onClick.Subscribe(screen, &roads::OnStagePressButton);
  play.button.transform().localScale = Vector3::zero();
  // Both animation fields get the same transform, so whatever scales one scales the play button.
  anim.Entry = play.button.transform();
  anim.playSoloTransform = play.button.transform();

  // BuildTopBar must run before BuildSettingsPanel below, which dereferences this pointer.
  Button* gear = nullptr;
  BuildTopBar(scene, r, screen, rtl, gear);

  // The menu pieces slide down into place from above.
  GameObject& topBar = kit::Place(scene, "Slide from", r, {621, -600}, {10, 10});
  GameObject& rest = kit::Place(scene, "Slide to", r, {621, 0}, {10, 10});
  // The two markers are empty objects that lend the slide their positions: one 600 units above the
  // screen's top edge, the other on the edge.
  anim.startPosition = topBar.transform();
  anim.finalPosition = rest.transform();
  // The names must match those given in BuildTopBar. A piece that isn't found is skipped without a
  // message and would simply not slide.
  for (const char* name : {"Back", "Title", "Gear", "Coins", "More coins", "Counters"})
    if (RectTransform* piece = r->Find(name)) anim.objectList.push_back(*piece);

  // The coins notice: the store is a tap away.
  GameObject& notice = kit::Place(scene, "Not enough coins", r, {621, 1104}, {860, 460});
  kit::Picture(notice, "Results/card");
  kit::Label(scene, "Text", &notice.transform(), {430, 150}, {760, 140}, {kTable, "NotEnoughCoins"},
             kit::Body().Size(56).Fill(Cream()));
  kit::Button(scene, "Get coins", &notice.transform(), {430, 330}, {460, 140}, "Results/button_gold", {kTable, "GetCoins"})
      .button.onClick.Subscribe(screen, &roads::HideNoOnternetLabel);
  notice.SetActive(false);
  screen.NotEnoughcoin = notice;

  // The cover keeps touches off the road while the menu slides and through the tutorial.
  GameObject& cover = kit::Stretch(scene, "Cover", r, 600);
  // The cover takes touches because its picture is a raycast target. It is built after the top
  // bar, so it blocks that too, and before the tutorial cards, so their buttons can still be
  // pressed. The screen and the animation share it.
  Image& coverImage = cover.AddComponent<Image>();
  coverImage.color = Color(0, 0, 0, 0.35f);
  coverImage.raycastTarget = true;
  screen.blockbtn = cover;
  anim.blockButton = cover;

  // The four cards lie on the same spot, so they are meant to be shown one at a time. The handlers
  // count one behind the cards: card 1 calls HideTutorial, card 2 HideTutorial1 and card 3
  // HideTutorial2. Card 4 has no button.
  screen.firsttutorialpopups = TutorialCard(scene, r, "Tutorial 1", kTutorialY, "Tutorial1", screen, &roads::HideTutorial).transform();
  screen.secondtutorialpopups = TutorialCard(scene, r, "Tutorial 2", kTutorialY, "Tutorial2", screen, &roads::HideTutorial1).transform();
  screen.third = TutorialCard(scene, r, "Tutorial 3", kTutorialY, "Tutorial3", screen, &roads::HideTutorial2).transform();
  screen.four = TutorialCard(scene, r, "Tutorial 4", kTutorialY, "Tutorial4", screen, nullptr).transform();
  // The hand is a child of the screen and not of the road, so that it lies above the cover. Its
  // height is therefore a screen position, 70 units below StagePlateY(0).
  Image& hand = kit::Picture(scene, "Hand", r, {770, StagePlateY(0) + 70}, {190, 190}, "Road/hand", kit::Fit::KeepAspect);
  hand.transform().localEulerAngles = {0, 0, 30};
  hand.transform().localScale = Vector3::zero();
  screen.Hand = hand;

  BuildSettingsPanel(scene, r, *gear, rtl);
}

}  // namespace scenes
