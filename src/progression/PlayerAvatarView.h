#pragma once
// The avatar badge of one seat at the table: picture, flag, name, pass banner, turn
// highlight, and the turn timer of a network player.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "match/Player.h"
#include "platform/engine.h"
#include "platform/tween.h"

class PlayerView;

class PlayerAvatarView : public engine::Component {
 public:
  engine::Ref<engine::Image> avatarImage;
  engine::Ref<engine::Image> flagImage;
  engine::Ref<engine::Text> playerName;
  engine::Ref<engine::Image> timerImage;  // none: this seat has no timer
  engine::Ref<engine::Image> yourTurn;
  engine::Ref<engine::CanvasGroup> passMenu;
  engine::Ref<engine::CanvasGroup> avatarCanvas;
  engine::Ref<PlayerView> playerView;
  std::vector<engine::Ref<engine::Image>> missedMove;
  bool isMainPlayer = false;
  bool isFirstMove = false;
  PlayerRef bindedPlayer;
  float timerCounter = 12;
  float newTImer = 12;
  bool useTimer = false;
  std::chrono::system_clock::time_point focusOffTime, focusOnTime;
  engine::Vector2 sizeDeltaYourTurn;
  bool isActive = false;
  engine::Event<PlayerRef, std::string> TimerIsOverAction;

  // What the seat does when a network player's time runs out: stop touches on its tiles
  // and lay its hand out again. The seat wires these when it takes the badge.
  std::function<void(bool enabled)> seatRocksColliderEnable;
  std::function<void()> seatRefreshRocksPosition;

  engine::SpriteRef GetAvatar() const;
  engine::SpriteRef GetFlag() const;
  std::string GetName() const;

  void SetPlayerData(PlayerRef player);
  void StartMove();
  void EndMove();
  void StartTimer();
  void StopTimer();
  float GetTimer() const;
  void RecoverDots();
  void MissedMove();
  void UpdateTimer(bool useLocalOffsset, std::function<void()> actionAfter);

  void Start() override;
  void FixedUpdate() override;

 private:
  void TimeRanOut();
  bool BoundToNetworkPlayer() const { return bindedPlayer && bindedPlayer->isNetworkPlayer; }
  bool tintedRed_ = false;
};
