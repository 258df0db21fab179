// The free-play sheet over the main menu.

#include "kit/NavigationController.h"
#include "menus/FreePlaySheet.h"
#include "menus/MenuAnimation.h"
#include "scenes/DialogFrame.h"
#include "scenes/MenuScenes.h"

namespace scenes {

using namespace engine;

namespace {

constexpr const char* kTable = "FreePlay";
constexpr int kSortingOrder = 60;
constexpr Vector2 kChoiceSize{290, 140};

// A caption over a row of three choices; returns the buttons, their clicks bound to `choose`.
std::array<Ref<Button>, 3> ChoiceRow(Scene& scene, const DialogFrame& frame, const std::string& name, float y,
                                     const char* caption, const std::array<const char*, 3>& entries,
                                     void (FreePlaySheet::*choose)(int), FreePlaySheet& sheet) {
  using namespace FreePlayLayout;
  const kit::At centre{621, kCardY};
  kit::Label(scene, name + " caption", frame.card, kit::Within({621, y - 125}, centre, frame.cardSize), {860, 80},
             {kTable, caption}, kit::Body().Size(50));
  std::array<Ref<Button>, 3> buttons;
  for (int i = 0; i < 3; ++i) {
    kit::BuiltButton b = kit::Button(scene, entries[i], frame.card, kit::Within({ChoiceX(i), y}, centre, frame.cardSize),
                                     kChoiceSize, "Results/button_blue", {kTable, entries[i]},
                                     kit::ButtonText().Size(54));
    b.button.onClick.Subscribe(sheet, Bind(&sheet, [choose, i](FreePlaySheet& s) { (s.*choose)(i); }));
    buttons[i] = b.button;
  }
  return buttons;
}

}  // namespace

void BuildFreePlaySheet(Scene& scene) {
  using namespace FreePlayLayout;
  DialogFrame frame =
      BuildDialogFrame(scene, "Free play", kSortingOrder, kCardY, {kCardWidth, kCardHeight}, "Title", kTable);
  FreePlaySheet& sheet = frame.root.AddComponent<FreePlaySheet>();
  sheet.navigation = frame.navigation;
  sheet.chosenPicture = Resources::LoadSprite("Results/button_gold");
  sheet.otherPicture = Resources::LoadSprite("Results/button_blue");
  sheet.modeButtons = ChoiceRow(scene, frame, "Modes", kModesY, "WayToPlay", {"Draw", "Block", "AllFives"},
                                &FreePlaySheet::ChooseMode, sheet);
  sheet.strengthButtons = ChoiceRow(scene, frame, "Strengths", kStrengthsY, "Computer", {"Easy", "Normal", "Hard"},
                                    &FreePlaySheet::ChooseStrength, sheet);
  const kit::At centre{621, kCardY};
  kit::Button(scene, "Start", frame.card, kit::Within({621, kStartY}, centre, frame.cardSize), {600, 180},
              "Results/button_green", {kTable, "Start"}, kit::ButtonText().Size(72))
      .button.onClick.Subscribe(sheet, &FreePlaySheet::StartGame);

  Button& close = kit::IconButton(scene, "Close", frame.card, kit::Within({kCloseX, kCloseY}, centre, frame.cardSize),
                                  {120, 120}, "Results/close");
  close.onClick.Subscribe(sheet, &FreePlaySheet::Close);
  kit::BackKey(frame.root, close);
  frame.animation.ShowMenu(false, 0);
}

}  // namespace scenes
