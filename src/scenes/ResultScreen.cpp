// The result screen over the game screen: the win face with the streak counter stepping up,
// or the lose face with the three hearts, replay, refill and giving up; and the refill panel.

#include "kit/NavigationController.h"
#include "kit/Scenes.h"
#include "online/PlayFabDataManager.h"
#include "platform/tween.h"
#include "progression/HeartsView.h"
#include "progression/IntroAnimation.h"
#include "progression/RefillHeartsPanel.h"
#include "progression/ResultController.h"
#include "progression/StreakSegmentsBar.h"
#include "progression/WinningStreakAnimationCoordinator.h"
#include "scenes/ResultScenes.h"
#include "scenes/ResultScreenKit.h"

using namespace engine;
using namespace scenes::result_kit;
using ZelboHelpers::Scenes;

namespace scenes {

namespace {

struct ResultScreenTexts {
  static constexpr const char* winTitle = "WINNING STREAK";
  static constexpr const char* winLine = "Win 10 in a row for the MEGA GIFT";
  static constexpr const char* streakComplete = "Streak complete! The MEGA GIFT waits in the menu";
  static constexpr const char* nextGame = "Next game";
  static constexpr const char* menu = "Menu";
  static constexpr const char* loseTitle = "STREAK IN DANGER!";
  static constexpr const char* chances = "Your chances";
  static constexpr const char* loseLine = "Spend a heart to replay and keep your streak";
  static constexpr const char* replay = "Replay";
  static constexpr const char* refill = "Refill";
  static constexpr const char* giveUp = "Give up";
  static constexpr const char* refillTitle = "Refill hearts";
  static constexpr const char* refillUsingBank = "Refill your chances from your heart stock and keep the streak alive.";
  static constexpr const char* moreHearts = "Your heart stock is empty. Get more hearts in the store.";
  static constexpr const char* refillButtonHearts = "Refill";
  static constexpr const char* refillButtonCoins = "Get hearts";
};

constexpr int kSortingOrder = 50;
constexpr float kSegmentWidth = 72, kSegmentGap = 8;

LabelStyle Title(unsigned colour, unsigned outline) {
  LabelStyle s;
  s.size = 92;
  s.color = Color::FromHex(colour);
  s.outline = Color::FromHex(outline);
  s.outlineWidth = 6;
  return s;
}

LabelStyle Line(float size = 48) {
  LabelStyle s;
  s.size = size;
  s.bold = false;
  s.color = Color::FromHex(0xD9DEF5);
  return s;
}

LabelStyle Counter() {
  LabelStyle s;
  s.size = 110;
  s.outlineWidth = 7;
  s.outline = Color::FromHex(0x4A2A05);
  return s;
}

// Ten segments over their empty slots; the bar fills them to the streak.
StreakSegmentsBar& BuildGiftsBar(Scene& scene, RectTransform* parent, Vector2 position) {
  const float width = 10 * kSegmentWidth + 9 * kSegmentGap;
  GameObject& root = Place(scene, "Gifts bar", parent, position, {width, 60});
  root.AddComponent<CanvasGroup>();
  StreakSegmentsBar& bar = root.AddComponent<StreakSegmentsBar>();
  for (int i = 0; i < 10; ++i) {
    const float x = -width / 2 + kSegmentWidth / 2 + i * (kSegmentWidth + kSegmentGap);
    GameObject& slot = Place(scene, "Slot " + std::to_string(i), &root.transform(), {x, 0}, {kSegmentWidth, 44});
    Picture(slot, "segment_empty");
    GameObject& fill = Place(scene, "Fill", &slot.transform(), {0, 0}, {kSegmentWidth, 44});
    Image& img = Picture(fill, "segment_full");
    img.preserveAspect = false;
    img.type = Image::Type::Filled;
    img.fillMethod = Image::FillMethod::Horizontal;
    img.fillAmount = 0;
    bar.fillImages.push_back(img);
  }
  // The mega gift waits at the end of the bar.
  GameObject& gift = Place(scene, "Mega gift", &root.transform(), {width / 2 + 62, 4}, {90, 98});
  Picture(gift, "trophy");
  return bar;
}

GameObject& Card(Scene& scene, RectTransform* parent) {
  GameObject& card = Place(scene, "Card", parent, {0, 20}, {1040, 1500});
  Picture(card, "card", true).preserveAspect = false;
  return card;
}

// Pops a set of objects in one after another, from nothing past full size.
void PopIn(const std::vector<Ref<RectTransform>>& items, float at, float step) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    RectTransform* t = items[i].get();
    if (!t) continue;
    t->localScale = {0, 0, 1};
    DOScale(*t, 1, 0.4f).SetDelay(at + step * static_cast<float>(i)).SetEase(Ease::OutBack, 2.0f);
  }
}

void BuildWinFace(Scene& scene, RectTransform* parent, ResultController& controller) {
  GameObject& face = Stretch(scene, "Win face", parent);
  CanvasGroup& group = face.AddComponent<CanvasGroup>();
  controller.winScreen = group;
  GameObject& card = Card(scene, &face.transform());
  RectTransform* c = &card.transform();

  Label(scene, "Title", c, {0, 610}, {900, 130}, ResultScreenTexts::winTitle, Title(0xFFE27A, 0x5A3304));

  // The animated object: rays, trophy and the counter, driven by the trigger "Win".
  GameObject& animated = Place(scene, "Streak animation", c, {0, 230}, {1000, 800});
  GameObject& rays = Place(scene, "Rays", &animated.transform(), {0, 20}, {900, 900});
  Picture(rays, "rays");
  GameObject& trophy = Place(scene, "Trophy", &animated.transform(), {0, 130}, {300, 328});
  Picture(trophy, "trophy");
  GameObject& plate = Place(scene, "Streak plate", &animated.transform(), {0, -150}, {520, 190});
  Picture(plate, "streak_plate");
  Text& counter = Label(scene, "Streak counter", &plate.transform(), {0, 6}, {460, 150}, "", Counter());
  controller.currentWinsText = counter;

  Text& line = Label(scene, "Line", c, {0, -180}, {900, 80}, ResultScreenTexts::winLine, Line(44));
  Ref<Text> lineRef(line);
  face.AddComponent<IntroAnimation>().play = [lineRef](GameObject&) {
    const PlayFabDataManager* m = PlayFabDataManager::Current.get();
    const bool complete = m && m->playFabData.CurrentWinsNumber >= 10;
    if (lineRef) lineRef->text = complete ? ResultScreenTexts::streakComplete : ResultScreenTexts::winLine;
  };
  StreakSegmentsBar& bar = BuildGiftsBar(scene, c, {-40, -270});
  controller.winningGiftsBar = bar;

  BuiltButton next = MakeButton(scene, "Next game", c, {0, -430}, {640, 180}, "button_green", ResultScreenTexts::nextGame, 70);
  BuiltButton menu = MakeButton(scene, "Menu", c, {0, -600}, {420, 130}, "button_blue", ResultScreenTexts::menu, 54);
  Ref<ResultController> ctl(controller);
  next.button.onClick.Subscribe(controller, [ctl] { if (ctl) ctl->NextLevel(); });
  menu.button.onClick.Subscribe(controller, [ctl] { if (ctl) ctl->LoadMenu(); });

  WinningStreakAnimationCoordinator& coordinator = animated.AddComponent<WinningStreakAnimationCoordinator>();
  coordinator.giftsBar = bar;
  coordinator.raysRotator = rays.transform();
  Animator& animator = animated.AddComponent<Animator>();
  coordinator.animator = animator;
  animator.AddTrigger("Win", "Win");

  Ref<WinningStreakAnimationCoordinator> coord(coordinator);
  Ref<RectTransform> trophyRef(trophy.transform()), plateRef(plate.transform()), raysRef(rays.transform());
  Ref<RectTransform> nextRef(next.button.transform()), menuRef(menu.button.transform());
  animator.AddState("Win", [coord, trophyRef, plateRef, raysRef, nextRef, menuRef](Animator&) {
    // The trophy and the plate pop in; the counter steps up, the bar pours, the buttons come.
    PopIn({raysRef, trophyRef, plateRef}, 0.1f, 0.15f);
    PopIn({nextRef, menuRef}, 2.2f, 0.12f);
    Sequence events = DOTween::Sequence();
    events.InsertCallback(0.8f, [coord] { if (coord) coord->TriggerAdvanceInStreak(); });
    events.InsertCallback(1.3f, [coord] { if (coord) coord->TriggerGiftsBarAdvance(); });
    events.InsertCallback(2.4f, [coord] { if (coord) coord->CheckAndTriggerOnboarding(); });
    if (coord) events.SetTarget(*coord);
  });
}

void BuildHeartsCounter(Scene& scene, RectTransform* parent) {
  GameObject& root = Place(scene, "Hearts counter", parent, {318, 470}, {300, 110});
  GameObject& pill = Place(scene, "Back", &root.transform(), {0, 0}, {300, 100});
  Image& back = Picture(pill, "stock_pill");
  back.preserveAspect = false;
  GameObject& icon = Place(scene, "Heart", &root.transform(), {-105, 2}, {92, 86});
  Picture(icon, "heart_full");
  LabelStyle s;
  s.size = 58;
  Text& count = Label(scene, "Count", &root.transform(), {0, 2}, {120, 90}, "", s);
  GameObject& plus = Place(scene, "More hearts", &root.transform(), {110, 2}, {80, 80});
  Picture(plus, "plus", true);
  Button& more = plus.AddComponent<Button>();
  HeartsView& view = root.AddComponent<HeartsView>();
  view.heartsCountText = count;
  view.moreheartsButton = more;
}

void BuildLoseFace(Scene& scene, RectTransform* parent, ResultController& controller) {
  GameObject& face = Stretch(scene, "Lose face", parent);
  CanvasGroup& group = face.AddComponent<CanvasGroup>();
  controller.looseScreen = group;
  GameObject& card = Card(scene, &face.transform());
  RectTransform* c = &card.transform();

  Label(scene, "Title", c, {0, 610}, {900, 130}, ResultScreenTexts::loseTitle, Title(0xFF8A8E, 0x4A0A10));
  BuildHeartsCounter(scene, c);

  // The streak frame: the cracked badge with the counter, shaken at the last chance.
  GameObject& frame = Place(scene, "Streak frame", c, {0, 300}, {600, 460});
  controller.winStreakRect = frame.transform();
  GameObject& badge = Place(scene, "Cracked badge", &frame.transform(), {0, 70}, {300, 300});
  Picture(badge, "cracked_badge");
  GameObject& plate = Place(scene, "Streak plate", &frame.transform(), {0, -140}, {460, 168});
  Picture(plate, "streak_plate_danger");
  LabelStyle counterStyle = Counter();
  counterStyle.size = 96;
  counterStyle.outline = Color::FromHex(0x3A060C);
  Text& counter = Label(scene, "Streak counter", &plate.transform(), {0, 6}, {400, 130}, "", counterStyle);
  controller.currentLosesText = counter;

  // Three hearts; they start empty-looking and fill one by one.
  GameObject& hearts = Place(scene, "Hearts", c, {0, -55}, {700, 260});
  CanvasGroup& heartsGroup = hearts.AddComponent<CanvasGroup>();
  heartsGroup.alpha = 0;
  controller.heartsContainer = heartsGroup;
  Label(scene, "Caption", &hearts.transform(), {0, 92}, {700, 64}, ResultScreenTexts::chances, Line(46));
  controller.filledHeart = Picture("heart_full");
  controller.emptyHeart = Picture("heart_empty");
  for (int i = 0; i < ResultController::kHeartsShown; ++i) {
    GameObject& h = Place(scene, "Heart " + std::to_string(i), &hearts.transform(),
                          {-200.f + 200.f * static_cast<float>(i), -36}, {160, 148});
    Image& img = h.AddComponent<Image>();
    img.sprite = controller.emptyHeart;
    img.raycastTarget = false;
    controller.heartsImages.push_back(img);
  }

  Label(scene, "Line", c, {0, -222}, {900, 64}, ResultScreenTexts::loseLine, Line(40));
  StreakSegmentsBar& bar = BuildGiftsBar(scene, c, {-40, -290});
  bar.GetComponent<CanvasGroup>()->alpha = 0.55f;
  controller.loosingGiftsBar = bar;

  BuiltButton replay = MakeButton(scene, "Replay", c, {0, -440}, {640, 180}, "button_green", ResultScreenTexts::replay, 70);
  replay.label.transform().anchoredPosition = {40, 4};
  GameObject& heartIcon = Place(scene, "Heart", &replay.button.transform(), {-200, 6}, {86, 80});
  Picture(heartIcon, "heart_full");
  controller.replayButton = replay.button;
  BuiltButton refill = MakeButton(scene, "Refill", c, {-215, -610}, {390, 124}, "button_gold", ResultScreenTexts::refill, 52);
  controller.refillButton = refill.button;
  BuiltButton giveUp = MakeButton(scene, "Give up", c, {215, -610}, {390, 124}, "button_red", ResultScreenTexts::giveUp, 52);
  Ref<ResultController> ctl(controller);
  replay.button.onClick.Subscribe(controller, [ctl] { if (ctl) ctl->UseHeartAndPlay(); });
  refill.button.onClick.Subscribe(controller, [ctl] { if (ctl) ctl->OpenRefillHeartsPopUp(); });
  giveUp.button.onClick.Subscribe(controller, [ctl] { if (ctl) ctl->DestroyStreak(); });

  Ref<RectTransform> badgeRef(badge.transform());
  Ref<RectTransform> replayRef(replay.button.transform()), refillRef(refill.button.transform()),
      giveUpRef(giveUp.button.transform());
  face.AddComponent<IntroAnimation>().play = [badgeRef, replayRef, refillRef, giveUpRef](GameObject&) {
    if (RectTransform* b = badgeRef.get()) {
      b->localScale = {1.6f, 1.6f, 1};
      DOScale(*b, 1, 0.45f).SetEase(Ease::OutBack);
    }
    PopIn({replayRef, refillRef, giveUpRef}, 0.5f, 0.1f);
  };
}

void BuildRefillPanel(Scene& scene, RectTransform* parent, ResultController& controller) {
  GameObject& overlay = Stretch(scene, "Refill hearts", parent);
  CanvasGroup& group = overlay.AddComponent<CanvasGroup>();
  group.alpha = 0;
  group.interactable = false;
  group.blocksRaycasts = false;
  Veil(scene, &overlay.transform(), 0.6f);

  GameObject& card = Place(scene, "Panel", &overlay.transform(), {0, 0}, {920, 820});
  card.transform().localScale = {0, 0, 1};
  Picture(card, "card", true).preserveAspect = false;
  RectTransform* c = &card.transform();
  Label(scene, "Title", c, {0, 300}, {760, 110}, ResultScreenTexts::refillTitle, Title(0xFFFFFF, 0x101530));
  GameObject& heart = Place(scene, "Heart", c, {0, 130}, {200, 186});
  Picture(heart, "heart_full");
  LabelStyle msg = Line(46);
  Text& message = Label(scene, "Message", c, {0, -60}, {760, 180}, "", msg);
  message.bestFit = false;
  BuiltButton refill = MakeButton(scene, "Refill", c, {0, -260}, {560, 160}, "button_gold", "", 62);
  GameObject& close = Place(scene, "Close", c, {400, 350}, {120, 120});
  Picture(close, "close", true);
  Button& closeButton = close.AddComponent<Button>();

  RefillHeartsPanel& panel = card.AddComponent<RefillHeartsPanel>();
  panel.messageText = message;
  panel.refillText = refill.label;
  panel.moreHeartsString = ResultScreenTexts::moreHearts;
  panel.refillUsingBank = ResultScreenTexts::refillUsingBank;
  panel.refillButtonHearts = ResultScreenTexts::refillButtonHearts;
  panel.refillButtonCoins = ResultScreenTexts::refillButtonCoins;
  panel.refillHeartsContainer = group;
  controller.refillHeartsPanel = panel;

  Ref<ResultController> ctl(controller);
  Ref<RefillHeartsPanel> panelRef(panel);
  refill.button.onClick.Subscribe(controller, [ctl] { if (ctl) ctl->RefillHearts(); });
  // Closing leaves the lose face as it was: the player may still give the streak up.
  closeButton.onClick.Subscribe(panel, [panelRef] { if (panelRef) panelRef->HidePanel(); });
}

}  // namespace

void BuildResultScreen(Scene& scene) {
  GameObject& root = Stretch(scene, "Result screen", nullptr);
  Canvas& canvas = root.AddComponent<Canvas>();
  canvas.sortingOrder = kSortingOrder;
  root.AddComponent<ZelboHelpers::NavigationController>();
  Veil(scene, &root.transform(), 0.7f);
  ResultController& controller = root.AddComponent<ResultController>();
  BuildWinFace(scene, &root.transform(), controller);
  BuildLoseFace(scene, &root.transform(), controller);
  // The controller shows one face; showing it plays the face's intro.
  controller.winScreen->gameObject().SetActive(false);
  controller.looseScreen->gameObject().SetActive(false);
  BuildRefillPanel(scene, &root.transform(), controller);
}

void RegisterResultScenes() {
  SceneRegistry::Register(Scenes::AdditiveMenus_05Game_WinScreen, BuildWinScreen);
  SceneRegistry::Register(Scenes::AdditiveMenus_05Game_Result, BuildResultScreen);
}

}  // namespace scenes
