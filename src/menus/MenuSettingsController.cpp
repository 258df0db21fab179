#include "menus/MenuSettingsController.h"

#include "audio/SoundResolver.h"
#include "kit/NavigationController.h"
#include "kit/Scenes.h"
#include "localization/LanguageSwitch.h"
#include "match/GamePace.h"
#include "menus/MakerLinks.h"
#include "menus/SoundSwitches.h"
#include "online/PlayFabDataManager.h"

using namespace engine;

namespace {

void Show(const Ref<Toggle>& toggle, bool on) {
  if (Toggle* t = toggle.get()) t->SetIsOn(on, false);
}

}  // namespace

void MenuSettingsController::Start() {
  ShowPace();
  const PlayFabDataManager* m = PlayFabDataManager::Current.get();
  if (!m) return;
  const PlayFabData& r = m->playFabData;
  Show(musicToggle, r.MusicEnabled);
  Show(soundToggle, r.SoundEnabled);
  Show(vibrations, r.Vibrations);
  Show(notifications, r.Notifications);
  Show(theme, r.DarkLightTheme);
}

void MenuSettingsController::OnSoundsValueChanged() {
  // SaveSettings takes no values and uploads the manager's data as it stands, so the switch has to
  // come first.
  if (Toggle* t = soundToggle.get()) SoundSwitches::SetSound(t->isOn());
  SaveSettings();
  // Marks that the handler ran, not that the value differs: switching off and on again still
  // leaves it true.
  changedSound = true;
}

void MenuSettingsController::OnMusicValueChanged() {
  if (Toggle* t = musicToggle.get()) SoundSwitches::SetMusic(t->isOn());
  SaveSettings();
  changedMusic = true;
}

void MenuSettingsController::OnLanguageButtonClick() {
  LanguageSwitch::Toggle();
  SaveSettings();
  changedLanguage = true;
}

void MenuSettingsController::OnPaceClick() {
  GamePace::Set(GamePace::Current() == GamePace::Pace::Fast ? GamePace::Pace::Normal : GamePace::Pace::Fast);
  ShowPace();
}

void MenuSettingsController::ShowPace() {
  if (Text* t = paceText.get())
    BindText(*t, {"Settings", GamePace::Current() == GamePace::Pace::Fast ? "PaceFast" : "PaceNormal"});
}

void MenuSettingsController::OnAboutClick() {
  // The enclosing controller is preferred and the current one is the fallback; with neither, the
  // tap does nothing.
  auto* nav = GetComponentInParent<ZelboHelpers::NavigationController>();
  if (!nav) nav = ZelboHelpers::NavigationController::Current();
  if (nav)
    nav->NavigateForward(ZelboHelpers::Scenes::AdditiveMenus_01MainMenu_AboutUs,
                         ZelboHelpers::NavigationController::TransitionType::None, true);
}

void MenuSettingsController::OpenPrivacy() { MakerLinks::Open(MakerLinks::Privacy); }
void MenuSettingsController::OpenSupport() { MakerLinks::Open(MakerLinks::Support); }

void MenuSettingsController::SoundMoveEnd() { SoundResolver::Instance()->PlaySFXFromKey(SoundResolver::BoneMove, 0); }

// Without a data manager nothing is uploaded, though the caller's switch has already been applied.
void MenuSettingsController::SaveSettings() {
  if (PlayFabDataManager* m = PlayFabDataManager::Current.get()) m->UploadPlayFabData();
}
