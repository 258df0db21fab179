#pragma once
// The rules engine of one game: whose turn it is, finding, drawing and playing a tile, the
// end of a turn, and the winner. The rule questions themselves are DominoRules'; this
// component applies them to the seats, the line and the boneyard on screen.

#include <vector>

#include "match/ComputerStrength.h"
#include "match/PlayModes.h"
#include "platform/engine.h"
#include "platform/tween.h"
#include "state/GamesHistory.h"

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
  // The way to play, from the game settings when the game is set up.
  DominoRules::PlayMode playMode = DominoRules::PlayMode::Draw;
  // All Fives: raised when a play scores, with the seat and its points (already credited).
  engine::Event<PlayerView*, int> PlayScored;
  std::vector<int> playPoints;  // All Fives points scored by plays in this game, per seat
  // Every play and draw of this game, in order, for the games history.
  std::vector<PlayedGame::Move> moveLog;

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
  // A tile went from the boneyard into `seat`'s hand.
  void NoteDrawn(const PlayerView* seat, const RockView* tile);
  // What a seat has seen when it chooses: the line, and the numbers the next seat could not
  // answer. Its hand is the seat's own to fill in.
  DominoRules::HardView SeenBy(const PlayerView* seat) const;

  // What the rules count of the game so far, to be put back when a free game's plays are taken back.
  struct Saved {
    int gameMoveCount = 0, playerIndex = 0;
    std::vector<int> playPoints;
    std::vector<PlayedGame::Move> moveLog;
    DominoRules::LineEnds line;
    DominoRules::TileSet lineTiles = 0;
    std::size_t lineFollowed = 0;
    std::vector<DominoRules::NumberSet> cannotAnswer;
  };
  Saved Save() const;
  void Restore(const Saved& saved);

 private:
  PlayerView* StartingSeat(int index);
  // Tiles the boneyard offers: none in Block, whatever it holds otherwise.
  int DrawableCount() const;
  void NoteCannotAnswer(const PlayerView* seat, bool drew);
  // Brings the counted line up to the table's and scores the turn's play in All Fives.
  void FollowLine(PlayerView* seat);

  DominoRules::LineEnds line_;
  DominoRules::TileSet lineTiles_ = 0;
  std::size_t lineFollowed_ = 0;
  std::vector<DominoRules::NumberSet> cannotAnswer_;
};
