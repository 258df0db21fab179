#pragma once
// What the after-game screens need from the rest of the game, in one place: the seats of the
// game screen underneath, the player record, the sound cues and the analytics events.

#include <string>
#include <vector>

#include "platform/engine.h"

class PlayerView;
class PlayFabDataManager;
struct PlayFabData;

struct ResultFlow {
  // The seats of the open game screen (the match driver's players), or none with a warning
  // when no game screen is open.
  static std::vector<engine::Ref<PlayerView>> GameSeats(const char* who);

  // Seat 0 is the human's seat and carries the game's winner mark.
  static bool HumanWon(const std::vector<engine::Ref<PlayerView>>& seats);
  // Seat 0 carries the winner mark, whoever sits there (the classic panel's reading).
  static bool FirstSeatWon(const std::vector<engine::Ref<PlayerView>>& seats);
  // The human's match score, or none when no seat is the human's.
  static int HumanMatchScore(const std::vector<engine::Ref<PlayerView>>& seats, bool* found = nullptr);

  // The live record manager, or none with an error naming the caller.
  static PlayFabDataManager* Records(const char* who);

  enum class Effect { Win, StreakWin, Lose, StreakAdvance };
  static void PlayEffect(Effect effect);

  // A finished game for the rank ladder, as one game and one round of the match's targets.
  static void ReportToRanks(bool humanWon);

  // One analytics event with one text parameter.
  static void LogEvent(const std::string& eventName, const std::string& parameterName,
                       const std::string& parameterValue);

  // Whether the game has this screen built (not missing, not a stand-in). Screens that
  // replace every open one check it first, so the player is never left on an empty screen.
  static bool ScreenBuilt(const char* path);

  // "{0} /10" with the streak in place of {0}.
  static std::string StreakText(int streak);
};
