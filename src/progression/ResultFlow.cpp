/*
 * Stateless helpers that look up the live game singletons afresh on every call, so nothing is
 * cached between screens. A caller usually takes the seats first and passes that list to the
 * outcome and score readers, which work on the list alone. Lookups that can fail return an empty
 * list or null after logging the caller's name, and the caller has to check for that.
 */
#include "progression/ResultFlow.h"

#include "audio/SoundResolver.h"
#include "kit/Scenes.h"
#include "match/GameModuleController.h"
#include "match/PlayerView.h"
#include "match/RoundController.h"
#include "online/FirebaseEvents.h"
#include "online/PlayFabDataManager.h"
#include "platform/analytics.h"
#include "state/AchivmentsManager.h"

using namespace engine;

std::vector<Ref<PlayerView>> ResultFlow::GameSeats(const char* who) {
  GameModuleController* driver = GameModuleController::Instance.get();
  if (!driver) {
    Debug::LogWarning(std::string(who) + ": no game screen is open; no seats to read");
    return {};
  }
  return driver->players;
}

namespace {

// Either mark is enough: the seat's own flag or the one on its attached opponentView, which may be
// absent.
bool IsHumanSeat(const PlayerView& seat) {
  return seat.isMainPlayer || (seat.opponentView && seat.opponentView->isMainPlayer);
}

}  // namespace

// Both conditions are read from seat 0 only. A winner mark on a later seat, or on a seat 0 that is
// not the human's, gives false.
bool ResultFlow::HumanWon(const std::vector<Ref<PlayerView>>& seats) {
  if (seats.empty() || !seats[0]) return false;
  const PlayerView& first = *seats[0];
  return IsHumanSeat(first) && first.isRoundWinner;
}

bool ResultFlow::FirstSeatWon(const std::vector<Ref<PlayerView>>& seats) {
  return !seats.empty() && seats[0] && seats[0]->isRoundWinner;
}

// The first human seat ends the search. A human seat without an opponentView yields 0 with found
// set to true, while no human seat yields 0 with found set to false, so only the flag tells a real
// zero from a missing seat.
int ResultFlow::HumanMatchScore(const std::vector<Ref<PlayerView>>& seats, bool* found) {
  for (const auto& seat : seats) {
    if (seat && IsHumanSeat(*seat)) {
      if (found) *found = true;
      return seat->opponentView ? seat->opponentView->score : 0;
    }
  }
  if (found) *found = false;
  return 0;
}

PlayFabDataManager* ResultFlow::Records(const char* who) {
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  if (!m) Debug::LogError(std::string(who) + ": the player record is not loaded; nothing is booked");
  return m;
}

void ResultFlow::PlayEffect(Effect effect) {
  SoundResolver::SFXKeys key = SoundResolver::Win;
  switch (effect) {
    case Effect::Win: key = SoundResolver::Win; break;
    case Effect::StreakWin: key = SoundResolver::StreakWin; break;
    case Effect::Lose: key = SoundResolver::Lose; break;
    case Effect::StreakAdvance: key = SoundResolver::StreakAdvance; break;
  }
  SoundResolver::Instance()->PlaySFXFromKey(key, 0);
}

void ResultFlow::ReportToRanks(bool humanWon) {
  AchivmentsManager* ranks = AchivmentsManager::instance.get();
  if (!ranks) return;
  const RoundController* match = RoundController::Instance();
  // The longest kind replaces the targets only when both are negative; with points at -1 and
  // rounds at 3, the pair is passed on unchanged.
  int pts = match->finishedPointsNumber, rounds = match->finishRoundCount;
  // A solo game carries no points or rounds target (-1), and no menu offers a longer kind:
  // each game is one of the streak of ten, the game's long series, so it counts as the
  // longest kind. Otherwise nobody could climb past the second rank.
  if (pts < 0 && rounds < 0) {
    const AchivmentsStrings::GameKind longest = ranks->strings.LongestGame();
    pts = longest.pts;
    rounds = longest.rounds;
  }
  if (humanWon) {
    ranks->WinRound(pts, rounds);
    ranks->WinGame(pts, rounds);
  } else {
    ranks->LoseRound(pts, rounds);
    ranks->LoseGame(pts, rounds);
  }
}

void ResultFlow::LogEvent(const std::string& eventName, const std::string& parameterName,
                          const std::string& parameterValue) {
  if (FirebaseEvents* events = FirebaseEvents::ins.get()) {
    events->LogEvent(eventName, parameterName, parameterValue);
    return;
  }
  // Before the reporter has started (or in a screen's test) the event still goes out.
  analytics::AnalyticsService::Current().LogEvent(eventName, {{parameterName, parameterValue}});
}

bool ResultFlow::ScreenBuilt(const char* path) {
  return SceneRegistry::Has(path) && !ZelboHelpers::Scenes::IsPlaceholder(path);
}

// A streak of 7 gives "7 /10"; the number is not clamped here.
std::string ResultFlow::StreakText(int streak) { return std::to_string(streak) + " /10"; }
