#include "match/GameHistoryRecorder.h"

#include <ctime>

#include "match/GameController.h"
#include "match/GameSetting.h"
#include "match/PlayerView.h"
#include "match/RockView.h"

using namespace engine;

namespace {

const char* ModeName(DominoRules::PlayMode mode) {
  switch (mode) {
    case DominoRules::PlayMode::Block: return "block";
    case DominoRules::PlayMode::AllFives: return "allfives";
    default: return "draw";
  }
}

const char* StrengthName(DominoRules::Strength s) {
  switch (s) {
    case DominoRules::Strength::Easy: return "easy";
    case DominoRules::Strength::Hard: return "hard";
    default: return "normal";
  }
}

std::string UtcStamp(std::chrono::system_clock::time_point at) {
  const std::time_t t = std::chrono::system_clock::to_time_t(at);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return text;
}

}  // namespace

void GameHistoryRecorder::Dealt(const std::vector<Ref<PlayerView>>& seats) {
  game_ = {};
  for (std::size_t s = 0; s < seats.size() && s < 2; ++s)
    if (const PlayerView* seat = seats[s].get())
      for (const auto& rock : seat->playerRocks)
        if (rock) game_.hands[s].push_back({rock->Tile().top, rock->Tile().bottom});
  start_ = std::chrono::system_clock::now();
  dealt_ = true;
}

void GameHistoryRecorder::Finished(const GameController& game, const PlayerView* winner, int points) {
  // A game named won before its deal ended (a quit at once) has no hands to show.
  if (!dealt_) return;
  dealt_ = false;
  const auto now = std::chrono::system_clock::now();
  game_.date = UtcStamp(now);
  game_.seconds = static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(now - start_).count());
  game_.mode = ModeName(game.playMode);
  game_.freeGame = GameSetting::Instance()->freePlay;
  for (const auto& seat : game.players)
    if (seat && !seat->isMainPlayer) {
      if (seat->opponentView) {
        game_.opponentEn = seat->opponentView->avatarNameEn;
        game_.opponentAr = seat->opponentView->avatarNameAr;
      }
      game_.strength = StrengthName(seat->strength);
      break;
    }
  game_.won = winner && winner->isMainPlayer;
  game_.points = points;
  // In All Fives the winner's plays scored too.
  const int w = game.SeatIndex(winner);
  if (DominoRules::ScoresPlays(game.playMode) && w >= 0 && w < static_cast<int>(game.playPoints.size()))
    game_.points += game.playPoints[w];
  game_.moves = game.moveLog;
  GamesHistory history(GamesHistory::PathIn(Application::persistentDataPath()));
  if (!history.Add(std::move(game_)))
    Debug::LogWarning("Games history: this game is not kept");
}
