// The gifts panel of the main menu (tab 4): the daily hearts, the daily coins for a short
// advertisement and the free spin of the wheel, each on its card with a countdown.

#include "progression/HeartItem.h"
#include "rewards/DailyGift.h"
#include "scenes/DailyGiftWidget.h"
#include "scenes/MainMenuPanels.h"
#include "scenes/PanelLayout.h"
#include "scenes/kit/ScreenKit.h"

namespace scenes {

using namespace engine;

namespace {

constexpr const char* kTable = "Rewards";
constexpr int kCoinsGift = 100;

// One card's data. `title`, `line` and `caption` are entry keys looked up in the `kTable` string
// table, not text to show, and `picture` is an image path. An `amount` of 0 means the card prints
// no "x" label.
struct GiftCard {
  GiftType type;
  const char* picture;
  const char* title;
  const char* line;
  const char* caption;
  int amount;
};

// The hearts gift pays what the hearts store's free pack pays: they are one gift.
int FreeHearts() {
  // The first pack with the free id wins; if the store data holds none, the gift falls back to one
  // heart.
  for (const HeartItem& pack : StoreHeartsScriptibleObject::Load().heartItems)
    if (pack.Id == HeartItem::kFreeId) return pack.Amount;
  return 1;
}

// In the claim button's place for want of a network.
void BuildOfflineNotice(Scene& scene, RectTransform* card, DailyGift& gift) {
  using namespace DailyGiftsLayout;
  // Shares the claim button's centre, so whichever of the two is showing fills the same spot on
  // the card.
  GameObject& notice = kit::Place(scene, "Offline", card, {kButtonX, 200}, {300, 220});
  RectTransform* n = &notice.transform();
  kit::Picture(scene, "Sign", n, {150, 60}, {110, 110}, "Panels/offline", kit::Fit::KeepAspect);
  kit::Label(scene, "Line", n, {150, 165}, {300, 70}, {kTable, "GiftOffline"},
             kit::Body().Size(40).Fill(Color::FromHex(0xC9C2F0)));
  notice.SetActive(false);
  gift.offlineNotice = notice;
}

void BuildCard(Scene& scene, RectTransform* panel, int index, const GiftCard& g) {
  using namespace DailyGiftsLayout;
  GameObject& card = kit::Place(scene, std::string("Gift ") + std::to_string(index), panel,
                                {panel->rect().width / 2, CardY(index)}, kCardSize);
  kit::Picture(card, "Rewards/daily_card");
  RectTransform* c = &card.transform();
  kit::Picture(scene, "Box", c, {190, 200}, {270, 270}, g.picture, kit::Fit::KeepAspect);
  // The coins card reads "x100" here, while the spin passes 0 and gets no label.
  if (g.amount > 0)
    kit::ValueLabel(scene, "Amount", c, {285, 325}, {200, 90},
                    kit::Counter().Size(66).Colors(Color::white(), Color::FromHex(0x3A1A5E)),
                    "x" + std::to_string(g.amount));
  kit::Label(scene, "Title", c, {565, 130}, {430, 100}, {kTable, g.title},
             kit::Title().Size(64).Colors(Color::FromHex(0xFFD95A), Color::FromHex(0x5A3A08)));
  kit::Label(scene, "Line", c, {565, 250}, {430, 140}, {kTable, g.line},
             kit::Body().Size(40).Fill(Color::FromHex(0xE6E0FF)));

  // The widget is the claim button: without a network it hides and the notice shows.
  Button& claim = kit::IconButton(scene, "Claim", c, {kButtonX, 200}, {300, 150}, "Results/button_gold");
  // Starts locked, and nothing in this builder unlocks it; the gift component receives the button
  // through `claimButton`.
  claim.interactable = false;
  DailyGift& gift = claim.gameObject().AddComponent<DailyGift>();
  gift.giftType = g.type;
  // The same number the card prints, so what the player reads and what the gift holds can't drift
  // apart.
  gift.giftAmount = g.amount;
  gift.everyHoursClaim = 24;
  gift.claimButton = claim;
  RectTransform* b = &claim.transform();
  kit::Picture(scene, "Clock", b, {28, 24}, {70, 70}, "Rewards/daily_clock", kit::Fit::KeepAspect);
  Text& label = kit::ValueLabel(scene, "Label", b, {150, 71}, {260, 110}, kit::ButtonText().Size(54), kCheckingText);
  gift.giftTimerText = label;
  BindGiftCaption(gift, label, {kTable, g.caption});

  if (g.type == GiftType::SpinTheWheel) {
    claim.onClick.Subscribe(gift, &DailyGift::ClaimSpinTheWheel);
    claim.onClick.Subscribe(gift, &DailyGift::NavgateToSpinWheelScene);
  } else {
    claim.onClick.Subscribe(gift, &DailyGift::ClaimGift);
  }
  // Parented to the card rather than to the button, since a child of the button would vanish
  // together with it.
  BuildOfflineNotice(scene, c, gift);
}

}  // namespace

// Caption and countdown share one `Text`, so the binder is switched off before the gift gets it;
// left on, it could write over the checking text. The caption itself is stored on the gift, not on
// the binder.
void BindGiftCaption(DailyGift& gift, Text& label, LocalizedString caption) {
  LocalizedText& binder = label.gameObject().AddComponent<LocalizedText>();
  binder.target = label;
  binder.SetEnabled(false);
  gift.localizeStringEvent = binder;
  gift.localizedString = std::move(caption);
}

void BuildGiftsPanel(Scene& scene, RectTransform* panel) {
  GameObject& root = kit::Stretch(scene, "Daily gifts", panel);
  RectTransform* r = &root.transform();
  BuildPanelTitle(scene, r, {"MainMenu", "GiftsTitle"}, {kTable, "DailyGiftsLine"});
  // Array order sets each card's index, and with it the name ("Gift 0") and the height from
  // `CardY`.
  const GiftCard cards[] = {
      {GiftType::Hearts, "Rewards/daily_hearts", "DailyHeartsTitle", "DailyHeartsLine", "Claim", FreeHearts()},
      {GiftType::Tokens, "Rewards/daily_coins", "DailyCoinsTitle", "DailyCoinsLine", "WatchForCoins", kCoinsGift},
      {GiftType::SpinTheWheel, "Rewards/daily_wheel", "DailySpinTitle", "DailySpinLine", "SpinNow", 0},
  };
  // The bound is written by hand: keep it equal to the length of `cards`, or a card is left out or
  // read past the end.
  for (int i = 0; i < 3; ++i) BuildCard(scene, r, i, cards[i]);
}

}  // namespace scenes
