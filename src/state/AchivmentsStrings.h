#pragma once
// The rank ladder: seven ranks, each with three goals and their texts in both languages.

#include <string>
#include <vector>

// A game counts for a goal when its points target reaches `ptsNumber` or its rounds target
// reaches `roundsNumber`; -10 lets every game count. `value` is the goal's number.
struct GameType {
  int ptsNumber = 0;
  int roundsNumber = 0;
  int value = 0;
  bool Counts(int pts, int rounds) const { return pts >= ptsNumber || rounds >= roundsNumber; }
};

struct RankCondition {
  GameType playGames;
  GameType gamesRow;
  GameType roundsRow;
};

struct RankStrings {
  std::string firts;   // games in a row
  std::string second;  // rounds in a row
  std::string third;   // games played
  std::string rank;    // the rank's name
};

struct AchivmentsStrings {
  std::vector<RankStrings> Ranks;
  std::vector<RankStrings> RanksAR;
  std::vector<RankCondition> Conditions;

  static AchivmentsStrings Build();

  // The largest points and rounds targets any goal asks for: a game of this kind counts for
  // every goal of every rank.
  struct GameKind {
    int pts = 0;
    int rounds = 0;
  };
  GameKind LongestGame() const;
};
