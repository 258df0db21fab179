#pragma once
// The pause screen over a game: resume, quit (the game counts as lost), and the sound and
// music switches. Quitting asks first, since a lost game costs the streak's progress.

#include <any>
#include <vector>

#include "platform/engine.h"

class PlayerView;
namespace ZelboHelpers {
class NavigationController;
}

class PauseController : public engine::Component {
 public:
  static inline engine::Ref<PauseController> instance;

  engine::Ref<ZelboHelpers::NavigationController> navigationController;
  engine::Ref<engine::Toggle> soundToggle;
  engine::Ref<engine::Toggle> musicToggle;
  float soundStart = 0;
  float musicStart = 0;
  std::vector<engine::Ref<PlayerView>> players;
  bool changedMusic = false;
  bool changedSound = false;

  void Awake() override;
  void Start() override;

  void OnResume();
  // The quit button: the yes/no dialog, then OnQuitButtonClick on yes.
  void AskToQuit();
  void OnQuitButtonClick();
  void OnSoundsValueChanged();
  void OnMusicValueChanged();

 private:
  void OnQuitAnswer(const std::any& answer);
  bool quit_ = false;
  bool closing_ = false;
};
