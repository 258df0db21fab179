/*
 * Runs the pause screen from opening to its single close. Start takes the seats handed over by the
 * scene and sets both toggles from SoundSwitches, and toggle changes go back through the same
 * class. Resume closes at once, while quitting passes through the yes/no dialog and ends the game
 * before closing. closing_ is shared by both ways out, so the screen navigates back once.
 */
#include "menus/PauseController.h"

#include <any>
#include <string>

#include "kit/NavigationController.h"
#include "kit/Scenes.h"
#include "match/GameModuleController.h"
#include "match/PlayerView.h"
#include "menus/SoundSwitches.h"
#include "platform/localization.h"
#include "progression/ResultFlow.h"

using namespace engine;
using ZelboHelpers::Scenes;

void PauseController::Awake() { instance = this; }

void PauseController::Start() {
  // Emptied first, so a scene opened without a seat list leaves no seats here.
  players.clear();
  if (auto* nav = navigationController.get(); nav && nav->CurrentScene)
    if (const auto* seats = nav->CurrentScene->Input<std::vector<Ref<PlayerView>>>()) players = *seats;
  // The switches show what the player hears now.
  if (Toggle* t = soundToggle.get()) t->SetIsOn(SoundSwitches::SoundOn(), false);
  if (Toggle* t = musicToggle.get()) t->SetIsOn(SoundSwitches::MusicOn(), false);
}

void PauseController::OnResume() {
  if (closing_) return;
  closing_ = true;
  if (auto* nav = navigationController.get()) nav->NavigateBack(nullptr, -1, std::any(false));
}

// Leaves closing_ unset, because a no must return to a pause screen that still works.
void PauseController::AskToQuit() {
  if (closing_) return;
  auto* nav = navigationController.get();
  if (!nav) return;
  nav->NavigateForward(Scenes::AdditiveMenus_00Shared_YesNoAlert_YesNoAlert, true,
                       std::any(Localization::Render("Settings", "QuitQuestion")),
                       Bind(this, &PauseController::OnQuitAnswer));
}

void PauseController::OnQuitAnswer(const std::any& answer) {
  // The pointer form of any_cast gives null for an empty answer or another type, so such an answer
  // counts as no.
  const bool* yes = std::any_cast<bool>(&answer);
  if (!yes || !*yes) return;
  OnQuitButtonClick();
  // The game is over: the pause screen steps aside for the win screen. The game's close
  // handler does not resume a game that has a winner.
  if (auto* nav = navigationController.get()) {
    // Set after the game has been ended, so a later resume press cannot navigate back a second
    // time.
    closing_ = true;
    nav->NavigateBack(nullptr, -1, std::any(false));
  }
}

void PauseController::OnQuitButtonClick() {
  // Keeps the event and the loss to one per pause screen, however often this is called.
  if (quit_) return;
  quit_ = true;
  ResultFlow::LogEvent("ButtonClick", "Home", "GoToHome");
  if (GameModuleController* driver = GameModuleController::Instance.get()) driver->WinAIPlayer();
  else Debug::LogWarning("Pause: no game is open to end");
}

void PauseController::OnSoundsValueChanged() {
  if (Toggle* t = soundToggle.get()) SoundSwitches::SetSound(t->isOn());
  changedSound = true;
}

void PauseController::OnMusicValueChanged() {
  if (Toggle* t = musicToggle.get()) SoundSwitches::SetMusic(t->isOn());
  changedMusic = true;
}
