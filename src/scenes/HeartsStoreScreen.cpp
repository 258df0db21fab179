#include "kit/NavigationController.h"
#include "progression/HeartUiItem.h"
#include "progression/HeartsStoreController.h"
#include "progression/HeartsView.h"
#include "rewards/CoinsView.h"
#include "rewards/DailyGift.h"
#include "scenes/DailyGiftWidget.h"
#include "scenes/MainMenuParts.h"
#include "scenes/MenuScenes.h"
#include "scenes/RewardScenes.h"
#include "scenes/kit/ScreenKit.h"

namespace scenes {

using namespace engine;

namespace {

constexpr const char* kTable = "Rewards";
// Lower than the house advertisement's 200, so an advertisement covers the store.
constexpr int kSortingOrder = 80;
constexpr Vector2 kRowSize{940, 230};
constexpr float kCardTop = 330;  // the card's top edge on the screen

// Tests the largest pile first, so the order of the checks matters: 7 gives the six-heart picture,
// 5 the three-heart one, and anything below 3, zero included, the single heart.
const char* PilePicture(int hearts) {
  if (hearts >= 6) return "Rewards/hearts_6";
  if (hearts >= 3) return "Rewards/hearts_3";
  return "Rewards/hearts_1";
}

// One row: the heart pile and its count on the left, the buy button with the price (or the
// free pack's countdown) on the right.
GameObject& BuildRow(Scene& scene, RectTransform* parent, int index, int hearts) {
  // The half step puts the row's centre in the middle of its slot: row 0 is half a pitch below the
  // list's top, row 2 two and a half pitches.
  const kit::At at{kRowSize.x / 2, RewardLayout::kStoreRowPitch * (index + 0.5f)};
  GameObject& row = kit::Place(scene, "Pack " + std::to_string(index), parent, at, kRowSize);
  kit::Picture(row, "Rewards/store_row");
  RectTransform* r = &row.transform();
  HeartUiItem& item = row.AddComponent<HeartUiItem>();
  kit::Picture(scene, "Hearts", r, {150, 115}, {210, 175}, PilePicture(hearts), kit::Fit::KeepAspect);
  item.amountText = kit::ValueLabel(scene, "Amount", r, {330, 115}, {200, 110}, kit::Counter().Size(80));
  // `kStoreBuyX` is measured on the 1242-wide screen, but the button is placed inside the row. A
  // centred 940-wide row starts at (1242 - 940) / 2 = 151, so 151 is taken off.
  const float buyX = RewardLayout::kStoreBuyX - (1242 - kRowSize.x) / 2;
  Button& buy = kit::IconButton(scene, "Buy", r, {buyX, 115}, {300, 140}, "Results/button_gold");
  RectTransform* b = &buy.transform();
  item.buyButton = buy;
  item.priceText = kit::Label(scene, "Price", b, {150, 66}, {280, 110},
                              LocalizedString("Menus", "HeartPrice").Arg("0", 0), kit::ButtonText().Size(56));
  // The price, the gift text and the offline notice share one place on the button, so showing two
  // of them at once would overlap their words.
  Text& gift = kit::ValueLabel(scene, "Gift", b, {150, 66}, {280, 110}, kit::ButtonText().Size(56), kCheckingText);
  item.giftText = gift;
  // The free pack is the daily hearts gift; the row enables it when it is the free one.
  DailyGift& daily = gift.gameObject().AddComponent<DailyGift>();
  daily.SetEnabled(false);
  daily.giftType = GiftType::Hearts;
  daily.giftTimerText = gift;
  BindGiftCaption(daily, gift, {kTable, "Free"});
  daily.offlineNotice = kit::Label(scene, "Offline", b, {150, 66}, {280, 110}, {kTable, "GiftOffline"},
                                   kit::ButtonText().Size(44))
                            .gameObject();
  daily.offlineNotice->SetActive(false);
  item.dailyGift = daily;
  return row;
}

// Uses the main menu's own positions and sizes, so a change to that layout moves these counters
// too.
void BuildCounters(Scene& scene, RectTransform* r) {
  using namespace MainMenuLayout;
  GameObject& coins = kit::Place(scene, "Coins", r, {kCoinsX, kCountersY}, kCoinsPillSize);
  coins.AddComponent<CoinsView>().coinsCountText = CounterPill(scene, coins, kCoinsPillSize, "Menu/coin", kCoinsIconSize);
  GameObject& hearts = kit::Place(scene, "Hearts", r, {kHeartsX, kCountersY}, kHeartsPillSize);
  hearts.AddComponent<HeartsView>().heartsCountText =
      CounterPill(scene, hearts, kHeartsPillSize, "Results/heart_full", kHeartsIconSize);
}

}  // namespace

void BuildHeartsStore(Scene& scene) {
  GameObject& root = kit::Stretch(scene, scene.name(), nullptr);
  root.AddComponent<Canvas>().sortingOrder = kSortingOrder;
  RectTransform* r = &root.transform();
  root.AddComponent<ZelboHelpers::NavigationController>();
  kit::Veil(scene, r, 0.75f);
  BuildCounters(scene, r);

  // The row template keeps its own copy of this list, because it can run after this function has
  // returned and the local is gone.
  const StoreHeartsScriptibleObject packs = StoreHeartsScriptibleObject::Load();
  // The centre is computed from the height, so the top edge stays at `kCardTop` and the card grows
  // downwards. With no packs it is 400 high and centred at 330 + 200 = 530.
  const float cardHeight = 400 + packs.heartItems.size() * RewardLayout::kStoreRowPitch;
  GameObject& card = kit::Place(scene, "Card", r, {621, kCardTop + cardHeight / 2}, {1060, cardHeight});
  kit::Picture(card, "Results/card");
  RectTransform* c = &card.transform();
  kit::Label(scene, "Title", c, {530, 110}, {800, 140}, {kTable, "HeartsStore"},
             kit::Title().Size(110).Colors(Color::white(), Color::FromHex(0x5E0E16)));
  kit::Label(scene, "Line", c, {530, 230}, {920, 110}, {kTable, "HeartsStoreLine"}, kit::Body().Size(44));

  HeartsStoreController& store = root.AddComponent<HeartsStoreController>();
  store.storeHeartsScriptibleObject = packs;
  const float listHeight = packs.heartItems.size() * RewardLayout::kStoreRowPitch;
  // `kStoreFirstRowY` is the centre of the first row, so the list begins half a pitch above it.
  // BuildRow adds that half back, which lands row 0 exactly on it.
  const float listTop = RewardLayout::kStoreFirstRowY - RewardLayout::kStoreRowPitch / 2;
  // A child of the root, not of the card, because its position is in screen coordinates.
  GameObject& list = kit::Place(scene, "Packs", r, {621, listTop + listHeight / 2}, {kRowSize.x, listHeight});
  store.heartsContainer = list.transform();
  // Each row's picture follows the pack it is made for, in list order.
  store.heartsItem = Template([packs](Scene& s, RectTransform* parent) -> GameObject& {
    // Read before the new row is placed: with two rows present the next gets index 2. The
    // container must therefore hold nothing but rows, and rows left from an earlier filling would
    // shift the count. Without a parent the index is 0.
    const int index = parent ? parent->childCount() : 0;
    const auto& items = packs.heartItems;
    // An index past the end of the list falls back to the single-heart picture instead of reading
    // outside it.
    const int hearts = index < static_cast<int>(items.size()) ? items[index].Amount : 1;
    return BuildRow(s, parent, index, hearts);
  });

  Button& close = kit::IconButton(scene, "Close", r, {RewardLayout::kStoreCloseX, RewardLayout::kStoreCloseY},
                                  {120, 120}, "Results/close");
  close.onClick.Subscribe(store, &HeartsStoreController::GoBack);

  // Made last, so that it appears over the card and the rows when it is switched on.
  GameObject& notice = kit::Place(scene, "Not enough coins", r, {621, 1104}, {820, 180});
  kit::Picture(notice, "Rewards/notice");
  kit::Label(scene, "Text", &notice.transform(), {410, 86}, {760, 140}, {kTable, "NotEnoughCoins"},
             kit::Title().Size(72));
  notice.SetActive(false);
  store.NotEnoughcoin = notice;
}

}  // namespace scenes
