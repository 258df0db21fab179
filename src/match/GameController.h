#pragma once
// The rules engine of one game: whose turn it is, finding, drawing and playing a tile, the
// end of a turn, and the winner. The rule questions themselves are DominoRules'; this
// component applies them to the seats, the line and the boneyard on screen.

#include <vector>

#include "platform/engine.h"
#include "platform/tween.h"

class PlayerView;
class RockView;
class TableController;
class BoardRocksController;

class GameController : public engine::Component {
 public:
  int gameMoveCount = 0;
  engine::Ref<PlayerView> mainPlayer;
  std::vector<engine::Ref<PlayerView>> players;
  engine::Ref<TableController> tableController;
  engine::Ref<BoardRocksController> boardRocksController;
  engine::Ref<engine::CanvasGroup> MyPlayerCanvas;
  int playerIndex = 0;
  // Raised as a computer seat's chosen tile leaves its hand, before it joins the line; the
  // simulator checks the choice against the rule.
  engine::Event<PlayerView*, RockView*> ComputerPlays;

  void InitialiseGameController(PlayerView* _mainPlayer, const std::vector<engine::Ref<PlayerView>>& _players,
                                TableController* _tableController);
  PlayerView* GetCurentPlayer();
  engine::Sequence FindRock(PlayerView* currentPlayer, engine::Ref<RockView>& rock);
  engine::Sequence GetRock(PlayerView* currentPlayer);
  engine::Sequence GetRockForMainPlayer();
  engine::Sequence PlayerMove(PlayerView* currentPlayer, RockView* currentRock, bool isTop);
  PlayerView* ResolveMove(PlayerView* curentPlayer);
  bool IsGameFinished();
  PlayerView* GetWinner();
  int GetScore(PlayerView* playerView);

  int SeatIndex(const PlayerView* seat) const;

 private:
  PlayerView* StartingSeat(int index);
};
