// The result screen over the game screen: the win face with the streak counter stepping up,
// or the lose face with the three hearts, replay, refill and giving up; and the refill panel.

#include "kit/NavigationController.h"
#include "localization/RaysRotator.h"
#include "menus/GameHandsController.h"
#include "online/PlayFabDataManager.h"
#include "platform/tween.h"
#include "progression/HeartsView.h"
#include "progression/IntroAnimation.h"
#include "progression/RefillHeartsPanel.h"
#include "progression/ResultController.h"
#include "progression/GiftsBar.h"
#include "progression/WinningStreakAnimationCoordinator.h"
#include "scenes/ResultScenes.h"
#include "scenes/kit/ScreenKit.h"

using namespace engine;

namespace scenes {

namespace {

constexpr const char* kTable = "Results";
// The result screen's tutorial layer sits at 56 and the reward overlays at 85 and 90, so this
// value has to stay below 56 for them to cover the screen.
constexpr int kSortingOrder = 50;
// One segment and its gap make a step of 80 units, which places both the slots and the gifts in
// BuildGiftsBar.
constexpr float kSegmentWidth = 72, kSegmentGap = 8;

// Places on the 1040 x 1500 card of both faces, from its top left.
namespace ResultScreenLayout {
constexpr Vector2 kCardSize{1040, 1500};
constexpr kit::At kCard{621, 1084};
constexpr kit::At kTitle{520, 140};
constexpr kit::At kWinGiftsBar{480, 1020};
constexpr kit::At kLoseGiftsBar{480, 1040};
constexpr kit::At kNextGame{520, 1180};
constexpr kit::At kMenu{520, 1350};
constexpr kit::At kReplay{520, 1190};
constexpr kit::At kRefill{305, 1360};
constexpr kit::At kGiveUp{735, 1360};
constexpr kit::At kHeartsCounter{838, 280};
constexpr kit::At kSeeTheHands{621, 1930};  // on the screen, under the card
// The refill panel's 920 x 820 card, centred on the screen.
constexpr Vector2 kPanelSize{920, 820};
}  // namespace ResultScreenLayout
using namespace ResultScreenLayout;

// All keys passed through here are looked up in the "Results" table. Texts from another table,
// such as "Outcome", have to name it themselves.
LocalizedString Entry(const char* key) { return {kTable, key}; }

kit::LabelStyle CardTitle(unsigned colour, unsigned outline) {
  return kit::Title().Colors(Color::FromHex(colour), Color::FromHex(outline));
}

kit::LabelStyle StreakCounter(float size, unsigned outline) {
  return kit::Counter().Size(size).Outline(Color::FromHex(outline), 7);
}

GameObject& Card(Scene& scene, RectTransform* parent) {
  GameObject& card = kit::Place(scene, "Card", parent, kCard, kCardSize);
  kit::Picture(card, "Results/card", kit::Fit::Fill, true);
  return card;
}

// Pops a set of objects in one after another, from nothing past full size.
// They start at most of their size, fading in, so a button takes a tap as soon as it can be
// seen rather than after it has grown from nothing.
void PopIn(const std::vector<Ref<RectTransform>>& items, float at, float step) {
  // The delay grows with the index: with at 0.1 and step 0.15, three items start at 0.1, 0.25 and
  // 0.4 seconds.
  for (std::size_t i = 0; i < items.size(); ++i) {
    RectTransform* t = items[i].get();
    // A reference whose object is gone is skipped, but its index still counts, so the remaining
    // items keep their start times.
    if (!t) continue;
    const float delay = at + step * static_cast<float>(i);
    // The scale and the zero alpha below are set at once, while the tweens wait for their delay.
    // An item is therefore invisible for the whole wait instead of standing there at full size and
    // then jumping.
    t->localScale = {0.7f, 0.7f, 1};
    DOScale(*t, 1, 0.4f).SetDelay(delay).SetEase(Ease::OutBack, 2.0f);
    // The group is reused when the object already has one, so playing the entrance again doesn't
    // pile up components.
    CanvasGroup* group = t->GetComponent<CanvasGroup>();
    if (!group) group = &t->gameObject().AddComponent<CanvasGroup>();
    group->alpha = 0;
    // The fade takes 0.12 seconds against 0.4 for the scale, so the item is fully opaque while it
    // is still growing.
    DOFade(*group, 1, 0.12f).SetDelay(delay);
  }
}

// Builds the card from top to bottom, then wires the coordinator and its animator. Nothing moves
// at build time: the entrance waits in the "Win" state, and the line under the trophy is chosen
// when the face's intro plays. The controller receives the group, the counter text and the gifts
// bar it works with later.
void BuildWinFace(Scene& scene, RectTransform* parent, ResultController& controller) {
  GameObject& face = kit::Stretch(scene, "Win face", parent);
  CanvasGroup& group = face.AddComponent<CanvasGroup>();
  // BuildResultScreen reaches the face through this field to switch it off, so it must be set
  // before that.
  controller.winScreen = group;
  GameObject& card = Card(scene, &face.transform());
  RectTransform* c = &card.transform();

  kit::Label(scene, "Title", c, kTitle, {900, 130}, Entry("WinningStreakTitle"), CardTitle(0xFFE27A, 0x5A3304));

  // The animated object: rays, trophy and the counter, driven by the trigger "Win".
  GameObject& animated = kit::Place(scene, "Streak animation", c, {520, 520}, {1000, 800});
  GameObject& rays = kit::Place(scene, "Rays", &animated.transform(), {500, 380}, {900, 900});
  kit::Picture(rays, "Results/rays", kit::Fit::KeepAspect);
  GameObject& trophy = kit::Place(scene, "Trophy", &animated.transform(), {500, 270}, {300, 328});
  kit::Picture(trophy, "Results/trophy", kit::Fit::KeepAspect);
  GameObject& plate = kit::Place(scene, "Streak plate", &animated.transform(), {500, 550}, {520, 190});
  kit::Picture(plate, "Results/streak_plate", kit::Fit::KeepAspect);
  // The counter is built without a text of its own; the controller holds the label and supplies
  // the number.
  controller.currentWinsText =
      kit::ValueLabel(scene, "Streak counter", &plate.transform(), {260, 89}, {460, 150}, StreakCounter(110, 0x4A2A05));

  Text& line = kit::Label(scene, "Line", c, {520, 930}, {900, 80}, Entry("MegaGiftLine"), kit::Body().Size(44));
  // The streak is read when the intro plays, not when the screen is built, so the line matches the
  // result being shown.
  face.AddComponent<IntroAnimation>().play = Bind(line, [](Text& label, GameObject&) {
    const PlayFabDataManager* m = PlayFabDataManager::Current.get();
    // Ten is also the number of segments in the gifts bar, and the two must agree. A streak of 9
    // keeps "MegaGiftLine", 10 or more gives "StreakCompleteLine", and with no data manager the
    // line stays "MegaGiftLine".
    const bool complete = m && m->playFabData.CurrentWinsNumber >= 10;
    BindText(label, Entry(complete ? "StreakCompleteLine" : "MegaGiftLine"));
  });
  GiftsBar& bar = BuildGiftsBar(scene, c, kWinGiftsBar);
  // The coordinator gets this same bar further down, and the tutorial finds it through the
  // controller to hold its window over it.
  controller.winningGiftsBar = bar;

  kit::BuiltButton next = kit::Button(scene, "Next game", c, kNextGame, {640, 180}, "Results/button_green",
                                      Entry("NextGame"), kit::ButtonText().Size(70));
  kit::BuiltButton menu = kit::Button(scene, "Menu", c, kMenu, {420, 130}, "Results/button_blue", Entry("Menu"),
                                      kit::ButtonText().Size(54));
  next.button.onClick.Subscribe(controller, &ResultController::NextLevel);
  menu.button.onClick.Subscribe(controller, &ResultController::LoadMenu);

  WinningStreakAnimationCoordinator& coordinator = animated.AddComponent<WinningStreakAnimationCoordinator>();
  // The coordinator's callbacks run from the "Win" state, so the bar, the rotator and the animator
  // are all assigned here, before any trigger can be fired.
  coordinator.giftsBar = bar;
  RaysRotator& rotator = rays.AddComponent<RaysRotator>();
  rotator.raysImage = rays.transform();
  coordinator.raysRotator = rotator;
  Animator& animator = animated.AddComponent<Animator>();
  coordinator.animator = animator;
  // The trigger and the state added below go by the same name, "Win". Renaming one means renaming
  // the other.
  animator.AddTrigger("Win", "Win");

  // The state's action runs long after this function has returned, so it captures Ref handles,
  // which PopIn checks for null before use.
  Ref<RectTransform> trophyRef(trophy.transform()), plateRef(plate.transform()), raysRef(rays.transform());
  Ref<RectTransform> nextRef(next.button.transform()), menuRef(menu.button.transform());
  using Coordinator = WinningStreakAnimationCoordinator;
  // The times form one timeline. Rays, trophy and plate start at 0.1, 0.25 and 0.4 seconds, and
  // the plate, taking 0.4, settles at 0.8, just when the counter steps. The bar follows at 1.3 and
  // the buttons at 2.2. Moving one time means checking its neighbours.
  animator.AddState("Win", Bind(coordinator, [trophyRef, plateRef, raysRef, nextRef, menuRef](Coordinator& coord) {
    // The trophy and the plate pop in; the counter steps up, the bar pours, the buttons come.
    PopIn({raysRef, trophyRef, plateRef}, 0.1f, 0.15f);
    // The two buttons start at 2.2 and 2.32 seconds. The onboarding callback below uses the same
    // 2.2, so change both together.
    PopIn({nextRef, menuRef}, 2.2f, 0.12f);
    Sequence events = DOTween::Sequence();
    events.InsertCallback(0.8f, Bind(coord, &Coordinator::TriggerAdvanceInStreak));
    events.InsertCallback(1.3f, Bind(coord, &Coordinator::TriggerGiftsBarAdvance));
    // The face answers taps the moment its buttons come into view.
    events.InsertCallback(2.2f, Bind(coord, &Coordinator::CheckAndTriggerOnboarding));
    // Makes the coordinator the target of the sequence, the handle by which DOTween finds or kills
    // the tweens belonging to an object.
    events.SetTarget(coord);
  }));
}

// Builds the small stock counter in the card's upper right corner. The caption is a child of the
// card rather than of the counter, so moving or hiding the counter's root leaves the caption
// behind.
void BuildHeartsCounter(Scene& scene, RectTransform* parent) {
  GameObject& root = kit::Place(scene, "Hearts counter", parent, kHeartsCounter, {300, 110});
  RectTransform* r = &root.transform();
  kit::Picture(scene, "Back", r, {150, 55}, {300, 100}, "Results/stock_pill");
  kit::Picture(scene, "Heart", r, {45, 53}, {92, 86}, "Results/heart_full", kit::Fit::KeepAspect);
  Text& count = kit::ValueLabel(scene, "Count", r, {150, 53}, {120, 90}, kit::Counter().Size(58));
  Button& more = kit::IconButton(scene, "More hearts", r, {260, 53}, {80, 80}, "Results/plus", kit::Fit::KeepAspect);
  // The stock, told apart from the chances of this loss.
  kit::Label(scene, "Caption", parent, kHeartsCounter.Offset(0, 80), {320, 50}, {"Outcome", "HeartStock"},
             kit::Body().Size(32).Outline(Color::clear(), 0));
  HeartsView& view = root.AddComponent<HeartsView>();
  view.heartsCountText = count;
  // The plus button gets no click handler here; it is only handed to the view along with the
  // count.
  view.moreheartsButton = more;
}

void BuildLoseFace(Scene& scene, RectTransform* parent, ResultController& controller) {
  GameObject& face = kit::Stretch(scene, "Lose face", parent);
  CanvasGroup& group = face.AddComponent<CanvasGroup>();
  controller.looseScreen = group;
  GameObject& card = Card(scene, &face.transform());
  RectTransform* c = &card.transform();

  Text& title =
      kit::Label(scene, "Title", c, kTitle, {900, 130}, Entry("StreakInDangerTitle"), CardTitle(0xFF8A8E, 0x4A0A10));
  BuildHeartsCounter(scene, c);

  // The streak frame: the cracked badge with the counter, shaken at the last chance.
  GameObject& frame = kit::Place(scene, "Streak frame", c, {520, 450}, {600, 460});
  controller.winStreakRect = frame.transform();
  GameObject& badge = kit::Place(scene, "Cracked badge", &frame.transform(), {300, 160}, {300, 300});
  kit::Picture(badge, "Results/cracked_badge", kit::Fit::KeepAspect);
  GameObject& plate = kit::Place(scene, "Streak plate", &frame.transform(), {300, 370}, {460, 168});
  kit::Picture(plate, "Results/streak_plate_danger", kit::Fit::KeepAspect);
  controller.currentLosesText =
      kit::ValueLabel(scene, "Streak counter", &plate.transform(), {230, 78}, {400, 130}, StreakCounter(96, 0x3A060C));

  // Three hearts; they start empty-looking and fill one by one.
  GameObject& hearts = kit::Place(scene, "Hearts", c, {520, 805}, {700, 260});
  CanvasGroup& heartsGroup = hearts.AddComponent<CanvasGroup>();
  heartsGroup.alpha = 0;
  controller.heartsContainer = heartsGroup;
  kit::Label(scene, "Caption", &hearts.transform(), {350, 38}, {700, 64}, {"Outcome", "ChancesCaption"},
             kit::Body().Size(46));
  controller.filledHeart = Resources::LoadSprite("Results/heart_full");
  controller.emptyHeart = Resources::LoadSprite("Results/heart_empty");
  for (int i = 0; i < ResultController::kHeartsShown; ++i) {
    GameObject& h = kit::Place(scene, "Heart " + std::to_string(i), &hearts.transform(),
                               {150.f + 200.f * static_cast<float>(i), 166}, {160, 148});
    Image& img = h.AddComponent<Image>();
    img.sprite = controller.emptyHeart;
    img.raycastTarget = false;
    controller.heartsImages.push_back(img);
  }

  Text& line = kit::Label(scene, "Line", c, {520, 972}, {900, 64}, Entry("LoseLine"), kit::Body().Size(40));
  GiftsBar& bar = BuildGiftsBar(scene, c, kLoseGiftsBar);
  // The gift of this streak was given on the win that reached it; a lost game shows it only.
  bar.visiualOnly = true;
  bar.GetComponent<CanvasGroup>()->alpha = 0.55f;
  controller.loosingGiftsBar = bar;

  const Vector2 replaySize{640, 180};
  kit::BuiltButton replay = kit::Button(scene, "Replay", c, kReplay, replaySize, "Results/button_green",
                                        Entry("Replay"), kit::ButtonText().Size(70));
  // The label makes room for the heart it costs.
  RectTransform* replayRoot = &replay.button.transform();
  replay.label.transform().anchoredPosition = kit::ToAnchored(replayRoot, kit::Middle(replaySize).Offset(40, -4));
  Image& replayHeart =
      kit::Picture(scene, "Heart", replayRoot, {120, 84}, {86, 80}, "Results/heart_full", kit::Fit::KeepAspect);
  controller.replayButton = replay.button;
  kit::BuiltButton refill = kit::Button(scene, "Refill", c, kRefill, {390, 124}, "Results/button_gold",
                                        Entry("Refill"), kit::ButtonText().Size(52));
  controller.refillButton = refill.button;
  kit::BuiltButton giveUp = kit::Button(scene, "Give up", c, kGiveUp, {390, 124}, "Results/button_red",
                                        Entry("GiveUp"), kit::ButtonText().Size(52));
  replay.button.onClick.Subscribe(controller, &ResultController::UseHeartAndPlay);
  refill.button.onClick.Subscribe(controller, &ResultController::OpenRefillHeartsPopUp);
  giveUp.button.onClick.Subscribe(controller, &ResultController::DestroyStreak);

  Ref<RectTransform> badgeRef(badge.transform());
  Ref<RectTransform> replayRef(replay.button.transform()), refillRef(refill.button.transform()),
      giveUpRef(giveUp.button.transform());
  Ref<Text> titleRef(title), lineRef(line), replayLabelRef(replay.label);
  Ref<GameObject> replayHeartRef(replayHeart.gameObject());
  const Vector2 besideHeart = replay.label.transform().anchoredPosition;
  const Vector2 alone = kit::ToAnchored(replayRoot, kit::Middle(replaySize).Offset(0, -4));
  face.AddComponent<IntroAnimation>().play = [badgeRef, replayRef, refillRef, giveUpRef, titleRef, lineRef,
                                              replayLabelRef, replayHeartRef, besideHeart, alone](GameObject&) {
    // With no streak yet there is nothing in danger: the loss is only this game's, and
    // playing it again costs no heart.
    const bool streak = ResultController::StreakAtStake();
    if (Text* t = titleRef.get()) BindText(*t, streak ? Entry("StreakInDangerTitle") : LocalizedString("Outcome", "LostTitle"));
    if (Text* t = lineRef.get()) BindText(*t, streak ? Entry("LoseLine") : LocalizedString("Outcome", "LostLine"));
    if (Text* t = replayLabelRef.get()) {
      BindText(*t, streak ? Entry("Replay") : LocalizedString("Outcome", "PlayAgain"));
      t->transform().anchoredPosition = streak ? besideHeart : alone;
    }
    if (GameObject* h = replayHeartRef.get()) h->SetActive(streak);
    if (RectTransform* b = badgeRef.get()) {
      b->localScale = {1.6f, 1.6f, 1};
      DOScale(*b, 1, 0.45f).SetEase(Ease::OutBack);
    }
    PopIn({replayRef, refillRef, giveUpRef}, 0.5f, 0.1f);
  };
}

// After a free game: who won, and the way on; nothing of the streak.
void BuildFreeFace(Scene& scene, RectTransform* parent, ResultController& controller) {
  GameObject& face = kit::Stretch(scene, "Free face", parent);
  controller.freeScreen = face.AddComponent<CanvasGroup>();
  GameObject& card = Card(scene, &face.transform());
  RectTransform* c = &card.transform();
  controller.freeTitle =
      kit::Label(scene, "Title", c, kTitle, {900, 130}, {"FreePlay", "WonTitle"}, CardTitle(0xFFE27A, 0x5A3304));
  controller.freeTrophy = kit::Picture(scene, "Trophy", c, {520, 480}, {360, 394}, "Results/trophy",
                                       kit::Fit::KeepAspect).gameObject();
  controller.freeLine =
      kit::Label(scene, "Line", c, {520, 930}, {900, 80}, {"FreePlay", "FreeLine"}, kit::Body().Size(44));
  kit::BuiltButton again = kit::Button(scene, "Play again", c, kNextGame, {640, 180}, "Results/button_green",
                                       {"Outcome", "PlayAgain"}, kit::ButtonText().Size(70));
  again.button.onClick.Subscribe(controller, &ResultController::PlayFreeAgain);
  controller.freeAgainText = again.label;
  kit::Button(scene, "Menu", c, kMenu, {640, 150}, "Results/button_blue", Entry("Menu"), kit::ButtonText().Size(60))
      .button.onClick.Subscribe(controller, &ResultController::LoadMenu);
}

// Builds the panel closed but leaves its object active: the overlay is transparent and the card
// has no size. The panel component sits on the card, yet it is given the overlay's group, so veil
// and card can be shown and hidden as one.
void BuildRefillPanel(Scene& scene, RectTransform* parent, ResultController& controller) {
  GameObject& overlay = kit::Stretch(scene, "Refill hearts", parent);
  CanvasGroup& group = overlay.AddComponent<CanvasGroup>();
  group.alpha = 0;
  group.interactable = false;
  // The veil covers the whole screen, so a closed panel that still blocked raycasts would swallow
  // the taps meant for the faces beneath it.
  group.blocksRaycasts = false;
  kit::Veil(scene, &overlay.transform(), 0.6f);

  GameObject& card = kit::Place(scene, "Panel", &overlay.transform(), kit::Middle(&overlay.transform()), kPanelSize);
  // Only x and y are zero; z stays 1, as in the other scale settings here.
  card.transform().localScale = {0, 0, 1};
  kit::Picture(card, "Results/card", kit::Fit::Fill, true);
  RectTransform* c = &card.transform();
  kit::Label(scene, "Title", c, {460, 110}, {760, 110}, Entry("RefillTitle"), CardTitle(0xFFFFFF, 0x101530));
  kit::Picture(scene, "Heart", c, {460, 280}, {200, 186}, "Results/heart_full", kit::Fit::KeepAspect);
  Text& message = kit::Label(scene, "Message", c, {460, 470}, {760, 180}, Entry("RefillUsingBank"),
                             kit::Body().Size(46).BestFit(false));
  kit::BuiltButton refill = kit::Button(scene, "Refill", c, {460, 670}, {560, 160}, "Results/button_gold",
                                        Entry("RefillButtonHearts"), kit::ButtonText().Size(62));
  Button& closeButton = kit::IconButton(scene, "Close", c, {860, 60}, {120, 120}, "Results/close", kit::Fit::KeepAspect);

  RefillHeartsPanel& panel = card.AddComponent<RefillHeartsPanel>();
  // The message and the button label change with the way of paying, so the panel gets both labels
  // and the strings for either case. The texts shown at build time are the bank message and the
  // hearts button.
  panel.messageText = message;
  panel.refillText = refill.label;
  panel.moreHeartsString = Entry("MoreHearts");
  panel.refillUsingBank = Entry("RefillUsingBank");
  panel.refillButtonHearts = Entry("RefillButtonHearts");
  panel.refillButtonCoins = Entry("RefillButtonCoins");
  panel.refillHeartsContainer = group;
  controller.refillHeartsPanel = panel;

  // Refilling goes through the controller, while closing below goes straight to the panel.
  refill.button.onClick.Subscribe(controller, &ResultController::RefillHearts);
  // Closing leaves the lose face as it was: the player may still give the streak up.
  closeButton.onClick.Subscribe(panel, &RefillHeartsPanel::HidePanel);
}

}  // namespace

// Ten segments over their empty slots; the bar fills them to the streak. A gift box sits on
// every second segment, with a check mark that shows once it is passed.
GiftsBar& BuildGiftsBar(Scene& scene, RectTransform* parent, kit::At at) {
  // Ten segments of 72 and nine gaps of 8 make 792 units. The mega gift's place is counted from
  // this width and lies beyond it.
  const float width = 10 * kSegmentWidth + 9 * kSegmentGap;
  GameObject& root = kit::Place(scene, "Gifts bar", parent, at, {width, 60});
  // The lose face looks this group up to dim the bar, so it has to stay on the root.
  root.AddComponent<CanvasGroup>();
  GiftsBar& bar = root.AddComponent<GiftsBar>();
  for (int i = 0; i < 10; ++i) {
    // Half a segment is added because places are centres: slot 0 sits at 36, slot 1 at 116 and
    // slot 9 at 756, whose right edge is exactly 792.
    const kit::At slotAt{kSegmentWidth / 2 + i * (kSegmentWidth + kSegmentGap), 30};
    GameObject& slot = kit::Place(scene, "Slot " + std::to_string(i), &root.transform(), slotAt, {kSegmentWidth, 44});
    kit::Picture(slot, "Results/segment_empty", kit::Fit::KeepAspect);
    GameObject& fill = kit::Place(scene, "Fill", &slot.transform(), kit::Middle({kSegmentWidth, 44}), {kSegmentWidth, 44});
    Image& img = kit::Picture(fill, "Results/segment_full");
    // fillAmount only has an effect on an image of the Filled type. Starting at 0 leaves just the
    // empty slot visible.
    img.type = Image::Type::Filled;
    img.fillMethod = Image::FillMethod::Horizontal;
    img.fillAmount = 0;
    // The fills are stored from left to right, so index 0 stands for the first win of the streak.
    bar.fillImages.push_back(img);
  }
  for (int g = 0; g < 4; ++g) {
    // The factor 2g + 1 picks slots 1, 3, 5 and 7, counted from zero, which gives x 116, 276, 436
    // and 596. The tenth segment has no gift box, because the chest after the bar takes that
    // place.
    const kit::At giftAt{kSegmentWidth / 2 + (2 * g + 1) * (kSegmentWidth + kSegmentGap), 26};
    kit::Picture(scene, "Gift " + std::to_string(g), &root.transform(), giftAt, {62, 62}, "Rewards/gift", kit::Fit::KeepAspect);
    Image& mark = kit::Picture(scene, "Check " + std::to_string(g), &root.transform(), giftAt.Offset(22, 18), {36, 36},
                               "Rewards/check", kit::Fit::KeepAspect);
    // The mark is hidden by its alpha alone; the object stays active, so showing it means raising
    // the alpha.
    mark.color.a = 0;
    bar.checkMark.push_back(mark);
  }
  // The mega gift waits at the end of the bar.
  kit::Picture(scene, "Mega gift", &root.transform(), {width + 62, 26}, {100, 90}, "Rewards/chest", kit::Fit::KeepAspect);
  return bar;
}

void BuildResultScreen(Scene& scene) {
  GameObject& root = kit::Stretch(scene, "Result screen", nullptr);
  Canvas& canvas = root.AddComponent<Canvas>();
  canvas.sortingOrder = kSortingOrder;
  root.AddComponent<ZelboHelpers::NavigationController>();
  kit::Veil(scene, &root.transform(), 0.7f);
  ResultController& controller = root.AddComponent<ResultController>();
  BuildWinFace(scene, &root.transform(), controller);
  BuildLoseFace(scene, &root.transform(), controller);
  BuildFreeFace(scene, &root.transform(), controller);
  // The controller shows one face; showing it plays the face's intro.
  controller.winScreen->gameObject().SetActive(false);
  controller.looseScreen->gameObject().SetActive(false);
  controller.freeScreen->gameObject().SetActive(false);
  // Under the card on both faces: the game just played, hands and moves.
  kit::BuiltButton hands = kit::Button(scene, "See the hands", &root.transform(), kSeeTheHands, {520, 120},
                                       "Results/button_blue", {"Games", "SeeTheHands"}, kit::ButtonText().Size(48));
  hands.button.onClick.Subscribe(hands.button.gameObject().AddComponent<SeeTheHandsButton>(), &SeeTheHandsButton::OnClick);
  BuildRefillPanel(scene, &root.transform(), controller);
  BuildResultTutorial(scene, &root.transform(), controller);
}

}  // namespace scenes
