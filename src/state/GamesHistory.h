#pragma once
// The player's last games, kept on the device in "games-history.json" of the data folder:
// when and how each was played, against whom, how it ended, and both hands as dealt with
// every move, so a game can be looked over again.
//
// The file is replaced whole (written beside it, flushed and renamed over it) and read
// without following a link. Damaged contents are set aside and the history starts empty; a
// file that is there but cannot be read is left alone, and this run then writes nothing over it.

#include <string>
#include <vector>

struct PlayedGame {
  struct Tile {
    int top = 0, bottom = 0;
    bool operator==(const Tile&) const = default;
  };
  enum class MoveKind { Play = 0, Draw = 1, Pass = 2 };  // a pass has no tile
  struct Move {
    int seat = 0;  // 0: the player
    MoveKind kind = MoveKind::Play;
    Tile tile;
    bool atTop = false;  // a play: joined the line's top end
    bool operator==(const Move&) const = default;
  };

  std::string date;      // UTC, "2027-01-04T21:58:07Z"
  std::string mode;      // "draw", "block" or "allfives"
  std::string opponentEn, opponentAr;
  std::string strength;  // the computer's: "easy", "normal" or "hard"
  bool freeGame = false;  // a free game, outside the streak; games kept before this was written read as streak games
  bool won = false;
  int points = 0;        // what the winner scored: the pips won in Draw and Block, plays and win in All Fives
  int seconds = 0;       // from the deal's end to the winner
  std::vector<Tile> hands[2];  // seat 0 (the player) and the computer, as dealt
  std::vector<Move> moves;

  bool operator==(const PlayedGame&) const = default;
};

class GamesHistory {
 public:
  static constexpr std::size_t kKept = 50;

  // `path` empty: in memory only.
  explicit GamesHistory(std::string path = {});
  static std::string PathIn(const std::string& dataDir);

  void Load();  // once; later calls do nothing
  bool usable() const { return usable_; }
  const std::vector<PlayedGame>& games() const { return games_; }  // newest first

  // Puts `game` first, keeps the newest kKept; whether it is written down.
  bool Add(PlayedGame game);

 private:
  bool Save() const;
  std::string path_;
  bool loaded_ = false;
  bool usable_ = true;
  std::vector<PlayedGame> games_;
};
