#include "scenes/DialogFrame.h"

#include "kit/NavigationController.h"
#include "localization/RightToLeftMirror.h"
#include "menus/MenuAnimation.h"
#include "scenes/SettingsScenes.h"

namespace scenes {

using namespace engine;

namespace {

constexpr const char* kTable = "Settings";
constexpr float kRowWidth = 880, kRowHeight = 150;

Color Gold() { return Color::FromHex(0xFFE27A); }


// The row's plate, icon and caption, placed in card units (Arabic reads it from the right, as
// every screen does).
GameObject& Row(Scene& scene, const DialogFrame& frame, const std::string& name, float y, const char* icon,
                const char* caption) {
  const float x = frame.cardSize.x / 2;
  GameObject& row = kit::Place(scene, name, frame.card, {x, y - frame.cardTop}, {kRowWidth, kRowHeight});
  kit::Picture(row, "Settings/row");
  RectTransform* r = &row.transform();
  kit::Picture(scene, "Icon", r, {90, kRowHeight / 2}, {110, 110}, icon, kit::Fit::KeepAspect);
  kit::Label(scene, "Caption", r, {390, kRowHeight / 2}, {440, 100}, {kTable, caption},
                                 kit::Body().Size(52).Outline(Color::clear(), 0));
  return row;
}

}  // namespace

DialogFrame BuildDialogFrame(Scene& scene, const std::string& name, int sortingOrder, float cardY, Vector2 cardSize,
                             const char* titleEntry, const char* titleTable) {
  GameObject& root = kit::Stretch(scene, name, nullptr);
  root.AddComponent<Canvas>().sortingOrder = sortingOrder;
  auto& nav = root.AddComponent<ZelboHelpers::NavigationController>();
  RectTransform* r = &root.transform();
  kit::Veil(scene, r, 0.7f);
  GameObject& card = kit::Place(scene, "Card", r, {621, cardY}, cardSize);
  kit::Picture(card, "Results/card");
  kit::Label(scene, "Title", &card.transform(), {cardSize.x / 2, 110}, {cardSize.x - 200, 120}, {titleTable, titleEntry},
             kit::Title().Size(84).Colors(Gold(), Color::FromHex(0x6B3A08)));

  // The card comes down from above the screen and leaves the same way.
  MenuAnimation& anim = root.AddComponent<MenuAnimation>();
  anim.objectList.push_back(card.transform());
  anim.startPosition = kit::Place(scene, "Slide from", r, {621, cardY - 2208}, {10, 10}).transform();
  anim.finalPosition = kit::Place(scene, "Slide to", r, {621, cardY}, {10, 10}).transform();
  return {root, &card.transform(), cardSize, cardY - cardSize.y / 2, anim, nav};
}

Toggle& SwitchRow(Scene& scene, const DialogFrame& frame, const std::string& name, float y, const char* icon,
                  const char* caption) {
  GameObject& row = Row(scene, frame, name, y, icon, caption);
  const float switchX = SettingsLayout::kSwitchX - (621 - kRowWidth / 2);
  GameObject& sw = kit::Place(scene, "Switch", &row.transform(), {switchX, kRowHeight / 2}, {180, 90});
  // In Arabic the switch sits at the left end and turns on towards the left.
  sw.AddComponent<RightToLeftMirror>().flipped = {sw.transform()};
  kit::Picture(sw, "Settings/switch_off", kit::Fit::Fill, true);
  Toggle& toggle = sw.AddComponent<Toggle>();
  GameObject& on = kit::Stretch(scene, "On", &sw.transform());
  toggle.graphic = kit::Picture(on, "Settings/switch_on");
  toggle.SetIsOn(true, false);
  return toggle;
}

Button& LinkRow(Scene& scene, const DialogFrame& frame, const std::string& name, float y, const char* icon,
                const char* caption) {
  GameObject& row = Row(scene, frame, name, y, icon, caption);
  // `Row` put the plate's image on the row object itself, so making it a raycast target lets the
  // whole plate take presses for the button.
  row.GetComponent<Image>()->raycastTarget = true;
  return row.AddComponent<Button>();
}

}  // namespace scenes
