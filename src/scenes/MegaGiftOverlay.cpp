#include "progression/GiftsBar.h"
#include "rewards/CoinsView.h"
#include "rewards/MegaGift.h"
#include "scenes/MainMenuParts.h"
#include "scenes/MenuScenes.h"
#include "scenes/RewardScenes.h"
#include "scenes/kit/ScreenKit.h"

namespace scenes {

using namespace engine;

namespace {

constexpr const char* kTable = "Rewards";
// Over the tab bar, under the reward scenes and the flying coins.
constexpr int kSortingOrder = 70;
// Longer than the opening jolt of 0.5 seconds, so the chest has settled for 0.2 seconds before the
// awards are added.
constexpr float kOpenDelay = 0.7f;

// The chest bounces while it waits; tapped, it opens with a jolt and the award follows.
void WireChest(Animator& animator, Image& chest, Text& hint, MegaGift& gift) {
  animator.AddTrigger("TriggerGift", "Waiting");
  animator.AddTrigger("OpenGift", "Open");
  // The states run long after this function returns, so they hold Refs and check each one before
  // use instead of keeping plain references.
  Ref<Image> picture = chest;
  animator.AddState("Waiting", [picture](Animator&) {
    if (Image* img = picture.get()) DOPunchScale(img->transform(), {0.08f, 0.08f, 0}, 0.8f, 4, 0.5f).SetLoops(-1);
  });
  animator.AddState("Open", [picture, tapHint = Ref<Text>(&hint), owner = Ref<MegaGift>(&gift)](Animator&) {
    if (Text* t = tapHint.get()) DOFade(*t, 0, 0.3f);
    Image* img = picture.get();
    if (!img) return;
    // The waiting bounce loops without end, so it has to be stopped or it would go on under the
    // opening jolt. It may stop in mid-bounce, hence the scale is put back to 1 before the new
    // punch starts from it.
    DOTween::Kill(img->transform());
    img->transform().localScale = {1, 1, 1};
    img->sprite = Resources::LoadSprite("Rewards/chest_open");
    DOPunchScale(img->transform(), {0.2f, 0.2f, 0}, 0.5f, 6, 0.6f);
    DOTween::Delay(kOpenDelay).SetTarget(*img).OnComplete([owner] {
      if (MegaGift* g = owner.get()) g->AddAwards();
    });
  });
}

}  // namespace

void BuildMegaGift(Scene& scene, RectTransform* parent) {
  using namespace MainMenuLayout;
  GameObject& root = kit::Stretch(scene, "Mega gift", parent);
  Canvas& canvas = root.AddComponent<Canvas>();
  canvas.sortingOrder = kSortingOrder;
  canvas.overrideSorting = true;
  CanvasGroup& group = root.AddComponent<CanvasGroup>();
  // Hidden through the group while the object stays active, so its components exist and can be
  // wired from the start.
  group.alpha = 0;
  group.blocksRaycasts = false;
  group.interactable = false;
  MegaGift& gift = root.AddComponent<MegaGift>();
  gift.canvasGroup = group;
  RectTransform* r = &root.transform();

  kit::Veil(scene, r, 0.82f);
  const kit::At centre{621, 1060};
  kit::Picture(scene, "Glow", r, centre, {1240, 1240}, "Rewards/glow", kit::Fit::KeepAspect);
  Image& shine = kit::Picture(scene, "Shine", r, centre, {1150, 1150}, "Rewards/shine", kit::Fit::KeepAspect);
  // A full turn every 20 seconds, or 18 degrees a second. Linear easing keeps the speed even where
  // one loop meets the next.
  DOLocalRotate(shine.transform(), {0, 0, 360}, 20).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
  kit::Label(scene, "Title", r, {621, 420}, {1000, 170}, {kTable, "MegaGift"},
             kit::Title().Size(130).Colors(Color::white(), Color::FromHex(0x5E0E16)));
  kit::Label(scene, "Line", r, {621, 560}, {1000, 100}, {kTable, "StreakComplete"}, kit::Body().Size(56));

  Button& chest = kit::IconButton(scene, "Chest", r, {RewardLayout::kChestX, RewardLayout::kChestY}, {600, 520},
                                  "Rewards/chest");
  chest.onClick.Subscribe(gift, &MegaGift::OpenGift);
  Animator& animator = chest.gameObject().AddComponent<Animator>();
  gift.giftAnimator = animator;
  Text& hint = kit::Label(scene, "Hint", r, {621, 1480}, {1000, 100}, {kTable, "TapToOpen"}, kit::Body().Size(52));
  // The chest's Image is dereferenced unchecked, so the icon button must carry it on its own
  // object; the open state swaps the sprite on it.
  WireChest(animator, *chest.gameObject().GetComponent<Image>(), hint, gift);

  GameObject& awards = kit::Place(scene, "Awards", r, {621, 1700}, {700, 220});
  CanvasGroup& awardsGroup = awards.AddComponent<CanvasGroup>();
  awardsGroup.alpha = 0;
  awardsGroup.blocksRaycasts = false;
  gift.awardsContainer = awardsGroup;
  Image& coin = kit::Picture(scene, "Coin", &awards.transform(), {170, 110}, {200, 200}, "Menu/coin", kit::Fit::KeepAspect);
  gift.coinsStartPosition = coin.transform();
  gift.coinsCount = kit::ValueLabel(scene, "Amount", &awards.transform(), {450, 110}, {380, 170}, kit::Counter().Size(120));

  // The balance the coins land on, where the menu shows it.
  GameObject& pill = kit::Place(scene, "Coins", r, {kCoinsX, kCountersY}, kCoinsPillSize);
  pill.AddComponent<CoinsView>().coinsCountText = CounterPill(scene, pill, kCoinsPillSize, "Menu/coin", kCoinsIconSize);
  // Relies on the child name given in CounterPill; if it is not found, the coins' end position
  // stays unset.
  if (RectTransform* icon = pill.transform().Find("Icon")) gift.coinsEndPosition = *icon;

  // The gifts bar belongs to the home panel, so that panel has to be built first, as BuildMainMenu
  // does. The search is told to include inactive objects.
  gift.giftsBar = scene.FindObjectOfType<GiftsBar>(true);
}

}  // namespace scenes
