#pragma once
// The older settings panel, kept on the arena road: the player's picture, sound and music
// ticks over the stored mutes "SoundMute" and "MusicMute", and the maker's store page for
// more coins. Its switches also set the levels and the player record's switches, as the
// main menu's settings do, so both panels always show the same.

#include "platform/engine.h"

class SettingsManager : public engine::Component {
 public:
  static inline engine::Ref<SettingsManager> instance;  // the last one created
  engine::Ref<engine::GameObject> playerPic;            // object with an image
  engine::SpriteRef playerPicSprite;
  engine::Ref<engine::GameObject> soundChecked;
  engine::Ref<engine::GameObject> musicChecked;
  engine::Ref<engine::Image> playerProfilePic;  // no behaviour

  void Awake() override;

  void LoadProfile();
  void ManageMusic();
  void ManagerSoundEffects();
  void GetMoreCoins();
};
