#pragma once
// The avatar badge of a seat: picture, flag, name, pass banner and turn highlight.
//
// TODO: the timer ring of network players, the highlight and the localized name come with
// the opponent roster and avatars. A badge without a timer ring starts and ends a turn
// without any change, which is what this one does.

#include "match/Player.h"
#include "platform/engine.h"

class PlayerView;

class PlayerAvatarView : public engine::Component {
 public:
  engine::Ref<engine::Image> avatarImage;
  engine::Ref<engine::Image> flagImage;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::CanvasGroup> passMenu;  // the pass banner, faded by the seat
  engine::Ref<PlayerView> playerView;
  PlayerRef bindedPlayer;
  bool isMainPlayer = false;
  bool isFirstMove = false;
  bool useTimer = false;

  void SetPlayerData(const PlayerRef& player) {
    bindedPlayer = player;
    if (!player) return;
    if (avatarImage) avatarImage->sprite = player->avatarImage;
    if (flagImage) flagImage->sprite = player->avatarFlag;
    if (nameText) nameText->text = player->avatarNameEn;
  }
  void StartMove() { useTimer = false; }
  void EndMove() {}
  engine::SpriteRef GetAvatar() const { return bindedPlayer ? bindedPlayer->avatarImage : nullptr; }
  engine::SpriteRef GetFlag() const { return bindedPlayer ? bindedPlayer->avatarFlag : nullptr; }
  std::string GetName() const { return bindedPlayer ? bindedPlayer->avatarNameEn : std::string(); }
};
