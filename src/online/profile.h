#pragma once
// The player profile screen: statistics, backend id, name and avatar, the way to the editor
// and the close that finishes the first-launch path.

#include "kit/SceneInfo.h"
#include "platform/engine.h"

class profile : public engine::Component {
 public:
  engine::Ref<engine::Image> PlayerAvatar;
  engine::Ref<engine::Text> playerName;  // right to left when the name is Arabic
  engine::Ref<engine::Text> playerScore;
  engine::Ref<engine::Text> playerRank;
  engine::Ref<engine::Text> playerUlvaro;
  engine::Ref<engine::Text> playerId;
  engine::Ref<engine::Text> playerStreak;
  engine::Ref<engine::Text> playerWins;
  engine::Ref<engine::Text> playerSkins;
  engine::Ref<engine::Text> playerMatches;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void UpdateAvatar(int index);
  void CopyTo();
  void OnEditProfileButtonClick();
  // Opens the games page one level up.
  void OnGamesButtonClick();
  void OnExitButtonClicked();

 private:
  void ShowRecord();
  void ShowNameAndAvatar();
  // The editor above closed: the name and avatar may have changed, online or not.
  void OnScenePopped(const ZelboHelpers::SceneInfoPtr& from, const ZelboHelpers::SceneInfoPtr& to);
  ZelboHelpers::SceneInfoPtr ownScene_;
  bool closing_ = false;
};
