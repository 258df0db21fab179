#include "scenes/WheelScene.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/SoundResolver.h"
#include "kit/AnimationCurve.h"
#include "kit/NavigationController.h"
#include "menus/MenuAnimation.h"
#include "online/PlayFabDataManager.h"
#include "platform/tween.h"
#include "rewards/FortuneWheel.h"
#include "rewards/SpinTheWheelManager.h"
#include "rewards/WheelSegmentsData.h"
#include "scenes/kit/ScreenKit.h"

namespace scenes {

using namespace engine;
using namespace WheelLayout;

namespace {

constexpr const char* kTable = "Wheel";
constexpr Color kGold = Color::FromHex(0xFFD45C);
constexpr Color kBrown = Color::FromHex(0x5E0E16);
// The lights sit on the rim's middle line (art: face 1000 inside a rim of 1120).
constexpr int kLights = 16;
// In the art's units the ring runs from 500 - 6 = 494 to 560 - 8 = 552, so its middle is 494 + 58
// / 2 = 523. The last factor scales that from the 1120 art to the rim's size on the screen.
constexpr float kLightRadius = (500 - 6 + (560 - (500 - 6) - 8) / 2.0f) * kRimSize / 1120;
// The spin: about 3 to 10 s, fast at first and settling onto the prize.
constexpr float kSpinSpeed = 110;
constexpr float kSpinStartSlope = 3;

// A point at `degrees` clockwise from the top, `radius` from the centre of a square of `size`.
kit::At OnCircle(float size, float radius, float degrees) {
  // Taking off 90 moves zero from the right to the top. As y grows downwards, larger angles go
  // clockwise: 0 gives the top point and 90 the one on the right.
  const float a = (degrees - 90) * std::numbers::pi_v<float> / 180;
  return {size / 2 + radius * std::cos(a), size / 2 + radius * std::sin(a)};
}

// The lights chase round the rim while the wheel waits and turns, and all flash on a win.
void WireLanterns(Animator& lanterns, const std::vector<Ref<Image>>& bulbs) {
  // The flashing loops have no end, so a state must kill the old ones before it starts its own, or
  // both would pull at the same alpha. The list is captured by copy because the builder's own is
  // gone by then.
  auto stopAll = [bulbs] {
    for (const Ref<Image>& b : bulbs)
      if (Image* img = b.get()) DOTween::Kill(*img);
  };
  lanterns.AddState("Idle", [bulbs, stopAll](Animator&) {
    stopAll();
    for (std::size_t i = 0; i < bulbs.size(); ++i) {
      Image* img = bulbs[i].get();
      if (!img) continue;
      // Neighbours start at opposite ends, 1 and 0.25, and trade places every 0.45 s. The pattern
      // closes round the rim as long as the number of lights is even: with 16, light 15 is odd and
      // sits beside light 0.
      const bool even = i % 2 == 0;
      img->color.a = even ? 1.0f : 0.25f;
      DOFade(*img, even ? 0.25f : 1.0f, 0.45f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    }
  });
  lanterns.AddState("Win", [bulbs, stopAll](Animator&) {
    stopAll();
    for (const Ref<Image>& b : bulbs) {
      Image* img = b.get();
      if (!img) continue;
      // Idle leaves the lights at different levels; setting them to 1 first makes them flash in
      // step.
      img->color.a = 1;
      DOFade(*img, 0.15f, 0.12f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    }
  });
}

// A segment's light runs over it once: up quickly, then away.
void WireHighlight(Animator& fx, Image& glow) {
  Ref<Image> light = glow;
  fx.AddState("Highlight appear", [light](Animator&) {
    Image* img = light.get();
    if (!img) return;
    // A segment can be lit again before its 0.52 s are over. Killing the old run and clearing the
    // alpha makes the new one start from dark.
    DOTween::Kill(*img);
    img->color.a = 0;
    Sequence s = DOTween::Sequence();
    s.Append(DOFade(*img, 0.9f, 0.12f));
    s.Append(DOFade(*img, 0, 0.4f));
    // Ties the whole sequence to the image, so that the Kill above finds it by that target on the
    // next run.
    s.SetTarget(*img);
  });
}

// The face turns with its segments on it; each segment's holder is turned to its place, so
// its picture and amount stand along the radius, read from the rim inwards.
void BuildFace(Scene& scene, FortuneWheel& wheel, RectTransform* parent, const WheelSegmentsData& data) {
  GameObject& root = kit::Place(scene, "Rotation", parent, kit::Middle(parent), {kFaceSize, kFaceSize});
  wheel.rotationRoot = root.transform();
  RectTransform* r = &root.transform();
  kit::Picture(root, data.face);
  // With no segments the step falls back to a full turn, which avoids dividing by zero; the loop
  // below then adds nothing.
  const float step = data.segments.empty() ? 360.0f : 360.0f / static_cast<float>(data.segments.size());
  // At rest the pointer stands on the middle of the first segment, not on a border.
  root.transform().localEulerAngles.z = step / 2;
  const float radius = kFaceSize / 2;
  for (std::size_t i = 0; i < data.segments.size(); ++i) {
    const WheelSegmentsData::Segment& s = data.segments[i];
    // Each holder is as large as the face and shares its centre, so turning it swings its contents
    // round the wheel's middle, not round themselves.
    GameObject& holder = kit::Place(scene, "Segment " + std::to_string(i), r, kit::Middle(r), {kFaceSize, kFaceSize});
    holder.transform().localEulerAngles.z = -(static_cast<float>(i) + 0.5f) * step;
    RectTransform* h = &holder.transform();
    Image& glow = kit::Picture(scene, "Highlight", h, kit::Middle(h), {kFaceSize, kFaceSize}, "Rewards/Wheel/highlight");
    glow.color.a = 0;
    WheelItem item;
    item.id = s.id;
    item.appearFX = holder.AddComponent<Animator>();
    WireHighlight(*item.appearFX, glow);
    // In the holder, `radius` is both the centre's coordinate and the distance to the rim. Taking
    // 0.8 of it from y puts the amount four fifths of the way out; the picture below sits at 0.53,
    // nearer the hub. The number printed is worked out from the segment's id, not stored beside
    // the picture.
    item.text = kit::ValueLabel(scene, "Amount", h, {radius, radius - 0.8f * radius}, {250, 90},
                                kit::Counter().Size(68).Colors(Color::white(), kBrown),
                                std::to_string(WheelItem::PrizeOf(s.id)));
    item.image = kit::Picture(scene, "Picture", h, {radius, radius - 0.53f * radius}, {150, 136}, s.picture,
                              kit::Fit::KeepAspect);
    // Items are added in the order of the segments, so item i belongs to the holder turned by i
    // steps.
    wheel.items.push_back(std::move(item));
  }
}

void BuildLanterns(Scene& scene, FortuneWheel& wheel, RectTransform* parent) {
  // The lights hang from the wheel's own object and not from the rotation root, so they stay in
  // place while the face turns.
  GameObject& lights = kit::Stretch(scene, "Lanterns", parent);
  std::vector<Ref<Image>> bulbs;
  for (int i = 0; i < kLights; ++i) {
    // 16 lights stand 22.5 degrees apart: light 0 at the top, light 4 on the right.
    const kit::At at = OnCircle(kRimSize, kLightRadius, 360.0f * static_cast<float>(i) / kLights);
    bulbs.emplace_back(&kit::Picture(scene, "Light " + std::to_string(i), &lights.transform(), at, {86, 86},
                                     "Rewards/Wheel/bulb"));
  }
  Animator& lanterns = lights.AddComponent<Animator>();
  WireLanterns(lanterns, bulbs);
  wheel.lanterns = lanterns;
}

// The tick plays at the effects' level and keeps to the player's sound switch.
void BuildTick(FortuneWheel& wheel, GameObject& on) {
  AudioSource& tick = on.AddComponent<AudioSource>();
  // Without a resolver or its sound collection the source is still made, only with no clip.
  if (SoundResolver* resolver = SoundResolver::Instance(); resolver && resolver->soundsCollection)
    tick.clip = resolver->soundsCollection->GetSFX("wheelTick");
  if (AudioManager* audio = AudioManager::Instance()) {
    // The switch and the effects' level are read once, while the scene is being built.
    tick.mute = !audio->SoundEnabled();
    if (AudioSource* fx = audio->sfxSource.get()) tick.volume = fx->volume;
  }
  wheel.rotationSource = tick;
}

// Prize, multiplier and total side by side under their captions, and the two ways to collect.
GameObject& BuildTopTenPanel(Scene& scene, FortuneWheel& wheel, RectTransform* parent) {
  GameObject& panel = kit::Place(scene, "After spin", parent, {kPanelX, kPanelY}, {kPanelWidth, kPanelHeight});
  kit::Picture(panel, "Results/card", kit::Fit::Fill, true);  // keeps taps off the wheel below
  RectTransform* p = &panel.transform();
  kit::Label(scene, "Title", p, {520, 110}, {900, 130}, {kTable, "TopTenBonus"}, kit::Title().Size(96).Colors(kGold, kBrown));
  const PlayFabDataManager* manager = PlayFabDataManager::Current.get();
  // Without a data manager the line is filled with rank 0.
  kit::Label(scene, "Rank", p, {520, 210}, {920, 80},
             LocalizedString(kTable, "RankLine").Arg("0", manager ? manager->playFabData.Rank : 0), kit::Body().Size(46));
  // The three columns are centred at 190, 520 and 850, and the two signs stand midway between
  // them, at 355 and 685.
  const float captionY = 320, valueY = 420;
  const kit::LabelStyle caption = kit::Body().Size(42);
  const kit::LabelStyle value = kit::Counter().Size(100).Colors(kGold, kBrown);
  kit::Label(scene, "Prize caption", p, {190, captionY}, {300, 70}, {kTable, "Prize"}, caption);
  kit::Label(scene, "Bonus caption", p, {520, captionY}, {300, 70}, {kTable, "Multiplier"}, caption);
  kit::Label(scene, "Total caption", p, {850, captionY}, {300, 70}, {kTable, "Total"}, caption);
  // The three value labels get no number here; the wheel keeps references to them so it can fill
  // them in.
  wheel.prizeAmount = kit::ValueLabel(scene, "Prize", p, {190, valueY}, {300, 120}, value);
  kit::Label(scene, "Times", p, {355, valueY}, {90, 120}, {kTable, "Times"}, kit::Counter().Size(80));
  wheel.rankMultiplier = kit::ValueLabel(scene, "Multiplier", p, {520, valueY}, {220, 120}, value);
  kit::Label(scene, "Equals", p, {685, valueY}, {90, 120}, {kTable, "Equals"}, kit::Counter().Size(80));
  wheel.totalPrize = kit::ValueLabel(scene, "Total", p, {850, valueY}, {300, 120}, value);
  kit::Label(scene, "Advert note", p, {520, 570}, {940, 100}, {kTable, "AdvertNote"}, kit::Body().Size(42));

  // The layout names the buttons' centres on the screen, so they are converted to the panel's
  // space using its centre and size. Moving the panel then leaves the buttons where the layout
  // says.
  const kit::At first = kit::Within({kCollectX, kCollectY}, {kPanelX, kPanelY}, {kPanelWidth, kPanelHeight});
  const kit::At second = kit::Within({kCollectX2, kCollectY}, {kPanelX, kPanelY}, {kPanelWidth, kPanelHeight});
  kit::BuiltButton collect = kit::Button(scene, "Collect", p, first, {440, 160}, "Results/button_green", {kTable, "Collect"});
  collect.button.onClick.Subscribe(wheel, &FortuneWheel::CollectPrize);
  kit::BuiltButton collect2 =
      kit::Button(scene, "Collect x2", p, second, {440, 160}, "Results/button_gold", {kTable, "WatchAndCollect"});
  collect2.button.onClick.Subscribe(wheel, &FortuneWheel::CollectPrizeX2);
  return panel;
}

}  // namespace

void BuildSpinTheWheel(Scene& scene) {
  GameObject& root = kit::Stretch(scene, scene.name(), nullptr);
  root.AddComponent<Canvas>().sortingOrder = kSortingOrder;
  root.AddComponent<ZelboHelpers::NavigationController>();
  RectTransform* r = &root.transform();
  kit::Veil(scene, r, 0.8f);

  SpinTheWheelManager& manager = root.AddComponent<SpinTheWheelManager>();
  manager.MenuAnimation = root.AddComponent<MenuAnimation>();
  Image& backdrop = kit::Picture(scene, "Spin the wheel", r, {621, 1110}, {1160, 1560}, "Rewards/Wheel/backdrop_1");
  manager.spinTheWheel = backdrop.gameObject();
  // The backdrop starts with the first picture; the second is loaded here and kept by the manager.
  manager.SpinTheWheelBackgroundImg = Resources::LoadSprite("Rewards/Wheel/backdrop_2");
  kit::Label(scene, "Title", r, {621, 415}, {900, 140}, {kTable, "Title"}, kit::Title().Size(112).Colors(kGold, kBrown));
  kit::Label(scene, "Subtitle", r, {621, 505}, {900, 70}, {kTable, "OneSpinADay"}, kit::Body().Size(44));

  // The wheel: rim, turning face, lights, hub.
  GameObject& wheelObject = kit::Place(scene, "Fortune Wheel", r, {kWheelX, kWheelY}, {kRimSize, kRimSize});
  FortuneWheel& wheel = wheelObject.AddComponent<FortuneWheel>();
  // The manager gets the wheel's object, and the wheel gets the root as its panel, so each side
  // can reach the other's part of the screen.
  manager.FortuneWheel = wheelObject;
  wheel.SpinTheWheelPanel = root;
  wheel.rotationSpeed = kSpinSpeed;
  wheel.spinCurve = ZelboKit::AnimationCurve::EaseOut(kSpinStartSlope);
  RectTransform* w = &wheelObject.transform();
  // The order gives the layers: rim, face, lights, then the hub over the middle of the face. The
  // rim and the hub are outside the rotation root and so don't turn.
  kit::Picture(scene, "Rim", w, kit::Middle(w), {kRimSize, kRimSize}, "Rewards/Wheel/rim");
  BuildFace(scene, wheel, w, WheelSegmentsData::Load());
  BuildLanterns(scene, wheel, w);
  kit::Picture(scene, "Hub", w, kit::Middle(w), {210, 210}, "Rewards/Wheel/hub");
  BuildTick(wheel, wheelObject);
  wheel.onRotationComplete.Subscribe(wheel, &FortuneWheel::WinSound);

  // The pointer's tip reaches over the rim into the face.
  Image& arrow = kit::Picture(scene, "Wheel Arrow", r, {kWheelX, kWheelY - kRimSize / 2 + 40}, {140, 187},
                              "Rewards/Wheel/pointer", kit::Fit::KeepAspect);
  // The pointer is a child of the root, not of the wheel, and its centre is 40 below the rim's top
  // edge.
  manager.WheelArrow = arrow.gameObject();

  Button& close = kit::IconButton(scene, "Close", r, {kCloseX, kCloseY}, {120, 120}, "Results/close");
  close.onClick.Subscribe(manager, &SpinTheWheelManager::OnClose);
  kit::BuiltButton spin = kit::Button(scene, "Spin", r, {kSpinX, kSpinY}, {560, 180}, "Results/button_green",
                                      {kTable, "Spin"}, kit::ButtonText().Size(76));
  // Spin takes the close button's object as well. The handler keeps a Ref and looks it up at the
  // tap, so it holds no raw pointer between taps.
  spin.button.onClick.Subscribe(wheel, Bind(&wheel, [closeButton = Ref<GameObject>(&close.gameObject())](FortuneWheel& self) {
    self.Spin(closeButton.get());
  }));

  // Built after the wheel and the spin button, so that the panel lies over them.
  GameObject& panel = BuildTopTenPanel(scene, wheel, r);
  wheel.afterSpinContainer = panel;

  GameObject& notice = kit::Place(scene, "No internet", r, {621, 1985}, {1000, 150});
  kit::Picture(notice, "Rewards/notice");
  kit::Label(scene, "Text", &notice.transform(), {500, 72}, {930, 120}, {kTable, "NoInternet"}, kit::Body().Size(40));
  manager.noInternetConnectionText = notice;
}

}  // namespace scenes
