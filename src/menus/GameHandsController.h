#pragma once
// "See the hands": one game of the games history laid open, both hands as they were dealt
// and every play and draw in order, so the player can check how the computer played.
// Opened with the game's place in the history (0, the newest, without one).

#include "kit/NavigationController.h"
#include "platform/engine.h"
#include "state/GamesHistory.h"

// One move of the list: its number, who made it, what it was and the tile.
class GameMoveListing : public engine::Component {
 public:
  engine::Ref<engine::Text> numberText;
  engine::Ref<engine::Text> whoText;
  engine::Ref<engine::Text> actionText;
  engine::Ref<engine::RectTransform> tileSlot;

  void SetMove(int number, const PlayedGame::Move& move, const PlayedGame& game, const engine::Template& tile);
};

class GameHandsController : public engine::Component {
 public:
  // A tile face: a RockView whose numbers the controller sets.
  engine::Template tileTemplate;
  engine::Template moveTemplate;
  engine::Ref<engine::RectTransform> playerHand;
  engine::Ref<engine::RectTransform> computerHand;
  engine::Ref<engine::Text> computerName;
  engine::Ref<engine::Text> summaryText;  // the way to play and the result
  engine::Ref<engine::RectTransform> movesContainer;
  engine::Ref<engine::GameObject> emptyNote;  // no game kept to show

  void Start() override;
  void OnCloseButtonClicked();

  // Opens the screen one level up from `from`'s scene for the game at `index` of the history.
  static void Open(const engine::Component& from, int index);

  static constexpr float kHandPitch = 110;  // from one tile of a hand to the next

  // A tile of `t` from `tile` in the middle of `parent`; none without a template or parent.
  static engine::GameObject* PlaceTile(const engine::Template& tile, engine::RectTransform* parent, PlayedGame::Tile t);

 private:
  void Show(const PlayedGame& game);
  void ShowHand(const std::vector<PlayedGame::Tile>& hand, engine::RectTransform* parent);
  bool closing_ = false;
};

// The result screen's "See the hands": the game just ended, the newest of the history.
class SeeTheHandsButton : public engine::Component {
 public:
  void OnClick() { GameHandsController::Open(*this, 0); }
};
