#include "progression/ResultFlow.h"

#include "audio/SoundResolver.h"
#include "kit/Scenes.h"
#include "match/GameModuleController.h"
#include "match/PlayerView.h"
#include "online/PlayFabDataManager.h"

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

bool IsHumanSeat(const PlayerView& seat) {
  return seat.isMainPlayer || (seat.opponentView && seat.opponentView->isMainPlayer);
}

}  // namespace

bool ResultFlow::HumanWon(const std::vector<Ref<PlayerView>>& seats) {
  if (seats.empty() || !seats[0]) return false;
  const PlayerView& first = *seats[0];
  return IsHumanSeat(first) && first.isRoundWinner;
}

bool ResultFlow::FirstSeatWon(const std::vector<Ref<PlayerView>>& seats) {
  return !seats.empty() && seats[0] && seats[0]->isRoundWinner;
}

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

void ResultFlow::LogEvent(const std::string& eventName, const std::string& parameterName,
                          const std::string& parameterValue) {
  // TODO: hand the event to the analytics service's FirebaseEvents::ins when it exists; until
  // then the event only reaches the log.
  Debug::LogDebug("Analytics event " + eventName + ": " + parameterName + " = " + parameterValue);
}

bool ResultFlow::ScreenBuilt(const char* path) {
  return SceneRegistry::Has(path) && !ZelboHelpers::Scenes::IsPlaceholder(path);
}

std::string ResultFlow::StreakText(int streak) { return std::to_string(streak) + " /10"; }
