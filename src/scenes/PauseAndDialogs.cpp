// The pause screen over a game and the two questions: yes or no, and leaving the game.

#include "kit/NavigationController.h"
#include "menus/ExitAppController.h"
#include "menus/MenuAnimation.h"
#include "menus/InternetAlertController.h"
#include "menus/PauseController.h"
#include "menus/RateUsController.h"
#include "menus/YesNoAlertController.h"
#include "platform/localization.h"
#include "scenes/DialogFrame.h"
#include "scenes/SettingsScenes.h"

namespace scenes {

using namespace engine;

namespace {

constexpr const char* kTable = "Settings";
// The order each screen hands to BuildDialogFrame. The questions rank above the pause screen,
// since one can be asked while the game is paused; the internet alert adds 5 to rank above the
// questions too.
constexpr int kPauseOrder = 70, kDialogOrder = 90;
constexpr Vector2 kButtonSize{400, 150};
namespace dialog = DialogLayout;

// Turns a position in the 1242-wide reference area into one measured from the card's top left
// corner. The card is centred on x 621, so its left edge is 621 minus half its width: on a card
// 1000 wide the edge is at 121, and x 621 becomes 500. The layout constants for buttons go through
// this; positions written from frame.cardSize are already the card's own and must not.
kit::At OnCard(const DialogFrame& frame, float x, float y) { return {x - (621 - frame.cardSize.x / 2), y - frame.cardTop}; }

// The question's text across the card's middle.
Text& Question(Scene& scene, const DialogFrame& frame, const char* entry) {
  // Centred on the card with 70 units free on either side, as the width is the card's less 140.
  // The text runs from y 240 to 540, so buttons have to start below that.
  return kit::Label(scene, "Question", frame.card, {frame.cardSize.x / 2, 390}, {frame.cardSize.x - 140, 300},
                    {kTable, entry}, kit::Body().Size(52).Outline(Color::clear(), 0));
}

}  // namespace

// Builds the frame first, as the controller lives on its root and every control sits on its card.
// The controller comes next, because each button and switch subscribes to it.
void BuildPauseScreen(Scene& scene) {
  using namespace PauseLayout;
  DialogFrame frame = BuildDialogFrame(scene, "Pause", kPauseOrder, kCardY, {SettingsLayout::kCardWidth, kCardHeight},
                                       "PauseTitle");
  PauseController& pause = frame.root.AddComponent<PauseController>();
  pause.navigationController = frame.navigation;

  kit::Button(scene, "Resume", frame.card, OnCard(frame, 621, kResumeY), {640, 160}, "Results/button_green",
              {kTable, "Resume"})
      .button.onClick.Subscribe(pause, &PauseController::OnResume);
  kit::Button(scene, "Quit", frame.card, OnCard(frame, 621, kQuitY), {640, 160}, "Results/button_red", {kTable, "Quit"})
      .button.onClick.Subscribe(pause, &PauseController::AskToQuit);
  // Each switch is wired twice: its change event calls the controller, and the controller keeps
  // the switch itself in a field. A new switch needs both.
  Toggle& sound = SwitchRow(scene, frame, "Sound", kSoundY, "Settings/sound", "Sound");
  sound.onValueChanged.Subscribe(pause, &PauseController::OnSoundsValueChanged);
  pause.soundToggle = sound;
  Toggle& music = SwitchRow(scene, frame, "Music", kMusicY, "Settings/music", "Music");
  music.onValueChanged.Subscribe(pause, &PauseController::OnMusicValueChanged);
  pause.musicToggle = music;
  // PauseController is not given the frame's animation, so the builder shows the menu itself. The
  // exit dialog does the same, while the other dialogs hand the animation to their controllers and
  // make no such call here.
  frame.animation.ShowMenu(false, 0);
}

// A reusable question. The controller holds the text label, so whoever opens the alert can put its
// own words there, and the answer goes through the two button handlers.
void BuildYesNoAlert(Scene& scene) {
  using namespace DialogLayout;
  DialogFrame frame = BuildDialogFrame(scene, "YesNoAlert", kDialogOrder, kCardY, {SettingsLayout::kCardWidth, kCardHeight},
                                       "AreYouSure");
  YesNoAlertController& alert = frame.root.AddComponent<YesNoAlertController>();
  alert.navigationController = frame.navigation;
  alert.menuAnimation = frame.animation;
  // The opener's question replaces the plain one.
  alert.alertTextText = kit::ValueLabel(scene, "Question", frame.card, {frame.cardSize.x / 2, 390},
                                        {frame.cardSize.x - 140, 300}, kit::Body().Size(52).Outline(Color::clear(), 0),
                                        Localization::Render(kTable, "AreYouSure"));
  // Leaving or confirming is red and staying is green, here as in the exit dialog, with the
  // buttons in the same places.
  kit::Button(scene, "Yes", frame.card, OnCard(frame, kYesX, kButtonsY), kButtonSize, "Results/button_red", {kTable, "Yes"})
      .button.onClick.Subscribe(alert, &YesNoAlertController::OnYesButtonClick);
  kit::Button(scene, "No", frame.card, OnCard(frame, kNoX, kButtonsY), kButtonSize, "Results/button_green", {kTable, "No"})
      .button.onClick.Subscribe(alert, &YesNoAlertController::OnNoButtonClick);
}

// Three answers instead of two: a wide Yes on its own row, and Later and No side by side below it.
void BuildRateUs(Scene& scene) {
  using namespace RateUsLayout;
  DialogFrame frame = BuildDialogFrame(scene, "RateUs", kDialogOrder, kCardY, {SettingsLayout::kCardWidth, kCardHeight},
                                       "RateTitle");
  RateUsController& rate = frame.root.AddComponent<RateUsController>();
  rate.navigationController = frame.navigation;
  rate.menuAnimation = frame.animation;
  kit::Picture(scene, "Stars", frame.card, {frame.cardSize.x / 2, 280}, {620, 150}, "Settings/stars", kit::Fit::KeepAspect);
  kit::Label(scene, "Line", frame.card, {frame.cardSize.x / 2, 460}, {frame.cardSize.x - 140, 200}, {kTable, "RateLine"},
             kit::Body().Size(50).Outline(Color::clear(), 0));
  kit::Button(scene, "Yes", frame.card, OnCard(frame, 621, kYesY), {640, 160}, "Results/button_green", {kTable, "RateYes"})
      .button.onClick.Subscribe(rate, &RateUsController::OnYesButtonClick);
  // The lower pair takes its columns from the shared dialog layout, so they line up with Yes and
  // No of the other dialogs; only the row height is this screen's own.
  kit::Button(scene, "Later", frame.card, OnCard(frame, dialog::kYesX, kOthersY), kButtonSize, "Results/button_blue",
              {kTable, "RateLater"})
      .button.onClick.Subscribe(rate, &RateUsController::OnMaybeLaterButtonClick);
  kit::Button(scene, "No", frame.card, OnCard(frame, dialog::kNoX, kOthersY), kButtonSize, "Results/button_red",
              {kTable, "RateNo"})
      .button.onClick.Subscribe(rate, &RateUsController::OnNoButtonClick);
}

void BuildInternetAlert(Scene& scene) {
  using namespace DialogLayout;
  // 90 + 5 = 95, the highest order in use here.
  DialogFrame frame = BuildDialogFrame(scene, "Internet Alert", kDialogOrder + 5, kCardY,
                                       {SettingsLayout::kCardWidth, kCardHeight}, "NoInternet");
  InternetAlertController& alert = frame.root.AddComponent<InternetAlertController>();
  alert.navigationController = frame.navigation;
  alert.menuAnimation = frame.animation;
  // A value label holding text rendered now, not a table entry, so the controller can replace the
  // message.
  alert.alertTextText = kit::ValueLabel(scene, "Message", frame.card, {frame.cardSize.x / 2, 390},
                                        {frame.cardSize.x - 140, 300}, kit::Body().Size(52).Outline(Color::clear(), 0),
                                        Localization::Render(kTable, "NoInternetLine"));
  // Plain text carries no language of its own, so its reading direction is set by hand from the
  // language selected while the scene is built.
  alert.alertTextText->rightToLeft = Localization::SelectedLocale().rightToLeft;
  kit::Button(scene, "OK", frame.card, OnCard(frame, 621, kButtonsY), {500, 150}, "Results/button_green", {kTable, "OK"})
      .button.onClick.Subscribe(alert, &InternetAlertController::OnOKButtonClick);
}

void BuildExitDialog(Scene& scene) {
  using namespace DialogLayout;
  DialogFrame frame = BuildDialogFrame(scene, "Exit Game", kDialogOrder, kCardY, {SettingsLayout::kCardWidth, kCardHeight},
                                       "ExitTitle");
  ExitAppController& exit = frame.root.AddComponent<ExitAppController>();
  // The wording is fixed here, so the label is not handed to the controller.
  Question(scene, frame, "ExitQuestion");
  kit::Button(scene, "Leave", frame.card, OnCard(frame, kYesX, kButtonsY), kButtonSize, "Results/button_red",
              {kTable, "Leave"})
      .button.onClick.Subscribe(exit, &ExitAppController::OnYesButtonClick);
  // Staying shares its handler with going back.
  kit::Button(scene, "Stay", frame.card, OnCard(frame, kNoX, kButtonsY), kButtonSize, "Results/button_green",
              {kTable, "Stay"})
      .button.onClick.Subscribe(exit, &ExitAppController::OnBackButtonClick);
  // This controller has no animation field set, so the dialog is shown from here.
  frame.animation.ShowMenu(false, 0);
}

}  // namespace scenes
