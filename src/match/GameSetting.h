#pragma once
// The settings of the game about to be played, kept across scene loads.

#include <array>

#include "match/ComputerStrength.h"
#include "match/GameRate.h"
#include "match/PlayModes.h"
#include "platform/engine.h"

class GameSetting : public engine::Singleton<GameSetting> {
 public:
  enum GameTypeEnum { Random = 0, Pro = 1, Local = 2, PrivateCreate = 3, PrivateJoin = 4 };
  enum class GameMode { Solo = 0, Friend = 1, Nearby = 2, Random = 3, Pro = 4, MP = 5 };
  enum GameConntectionType { Bluethooth = 0, Wifi = 1 };
  enum MainMenuAnimation { Splash = 0, Undefined = 1, MPMenu = 2, CancelScene = 3 };
  enum Languages { English = 0, Arabic = 1 };

  bool IsTwoPlayerGame = false;
  bool IsPortraitOrientation = false;
  bool internetGame = false;
  int roundWithoutAds = 0;
  GameTypeEnum InternetGameType = Random;
  GameMode currentGameMode = GameMode::Solo;
  GameConntectionType currentConnectionType = Bluethooth;
  MainMenuAnimation animationType = Undefined;
  Languages CurrentLanguage = English;
  // The way to play and the computer's strength, per seat; the plain game at Normal unless
  // a free game asks otherwise. A human's seat ignores its strength.
  DominoRules::PlayMode playMode = DominoRules::PlayMode::Draw;
  std::array<DominoRules::Strength, DominoRules::kMaxSeats> seatStrength{
      DominoRules::Strength::Normal, DominoRules::Strength::Normal, DominoRules::Strength::Normal,
      DominoRules::Strength::Normal};
  // A free game: chosen on the free-play sheet, played for itself. It never touches the
  // streak, the hearts or the chances.
  bool freePlay = false;

  // Solo mode and the one-game rate "1".
  void Initialize();

  // What the menus set before a game against the computer: the seat count, portrait,
  // solo. Whatever opens the game screen calls it first; the computer's choice of tile
  // follows the seat count. It also brings back the plain game at Normal, so a game that
  // wants another way to play or another strength sets them after it.
  void SetUpSoloGame(bool twoPlayers = true);
  // A free two-seat game in this way to play against a computer of this strength; it starts
  // a new match (All Fives: to the points target).
  void SetUpFreeGame(DominoRules::PlayMode mode, DominoRules::Strength strength);

  // Reading gives the held rate; writing copies the values into it, so a reader that kept
  // the object sees the new values.
  GameRate& Rate() { return _rate; }
  void SetRate(const GameRate& rate);

 private:
  GameRate _rate;
};
