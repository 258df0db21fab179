#pragma once
// The main menu's settings: sound and music switches, the language, the about screen and
// the privacy and support pages, and the table's pace (Normal or Fast). Every change is
// saved at once.

#include "platform/engine.h"

class MenuSettingsController : public engine::Component {
 public:
  engine::Ref<engine::Toggle> musicToggle;
  engine::Ref<engine::Toggle> soundToggle;
  engine::Ref<engine::Toggle> vibrations;
  engine::Ref<engine::Toggle> notifications;
  engine::Ref<engine::Toggle> theme;
  engine::Ref<engine::Text> paceText;  // "Normal" or "Fast"
  float soundStart = 0;
  float musicStart = 0;
  bool changedSound = false;
  bool changedMusic = false;
  bool changedLanguage = false;
  bool ChangedSound() const { return changedSound; }

  void Start() override;

  void OnSoundsValueChanged();
  void OnMusicValueChanged();
  void OnLanguageButtonClick();
  void OnPaceClick();
  void OnAboutClick();
  void OpenPrivacy();
  void OpenSupport();
  void SoundMoveEnd();
  void SaveSettings();

 private:
  void ShowPace();
};
