/*
 * Keeps the player's progress up the rank ladder in one record, loaded on waking and written back
 * after each reported result. A report first updates the counters against the current rank's
 * goals, then, where it can complete them, checks for a climb, and saves last. A climb clears all
 * three counters, so progress towards one rank does not count for the next.
 */
#include "state/AchivmentsManager.h"

#include <algorithm>

#include "state/PrefsManager.h"

using namespace engine;

void AchivmentsManager::Awake() {
  instance = this;
  Object::DontDestroyOnLoad(&gameObject());
  LoadAchivments();
}

void AchivmentsManager::LoadAchivments() {
  const std::string text = PrefsManager::Achievements();
  data = AchivmentsData{};
  if (text.empty()) return;
  // The false argument makes the parser return a discarded value instead of throwing on malformed
  // text.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !AchivmentsData::FromJson(json, data))
    Debug::LogWarning("Achivments: the stored record is unreadable; starting from rank 0");
}

void AchivmentsManager::SaveAchivments() { PrefsManager::Achievements(data.ToJson().dump()); }

const RankCondition& AchivmentsManager::Current() const {
  // A stored rank out of the table reads as the nearest rank rather than past its end.
  const int last = static_cast<int>(strings.Conditions.size()) - 1;
  // A stored rank of 9 uses the last entry, 6. The table must not be empty, or the upper bound
  // would be -1.
  return strings.Conditions[static_cast<size_t>(std::clamp(data.rank, 0, last))];
}

void AchivmentsManager::WinRound(int pts, int rounds) {
  if (Current().roundsRow.Counts(pts, rounds)) data.roundRow += 1;
  CheckConditions();
  SaveAchivments();
}

void AchivmentsManager::LoseRound(int, int) {
  // A row that has reached its goal stays.
  if (data.roundRow < Current().roundsRow.value) data.roundRow = 0;
  SaveAchivments();
}

void AchivmentsManager::WinGame(int pts, int rounds) {
  const RankCondition& c = Current();
  if (c.playGames.Counts(pts, rounds)) data.gamesPlayed += 1;
  // A won game too small for this goal sets the row back to 0, while a small round in WinRound
  // leaves its row alone.
  data.gamesRow = c.gamesRow.Counts(pts, rounds) ? data.gamesRow + 1 : 0;
  CheckConditions();
  SaveAchivments();
}

void AchivmentsManager::LoseGame(int pts, int rounds) {
  const RankCondition& c = Current();
  if (c.playGames.Counts(pts, rounds)) data.gamesPlayed += 1;
  if (data.gamesRow < c.gamesRow.value) data.gamesRow = 0;
  // A loss can still complete a rank, since it counts as a game played: at rank 0 with 9 games and
  // both rows at 2, the tenth game lifts the rank even if lost.
  CheckConditions();
  SaveAchivments();
}

namespace {

// A goal of 0 or less counts as met, which also avoids dividing by zero; going past a goal cannot
// make up for another in the average.
float Share(int count, int goal) { return goal <= 0 ? 1.0f : std::min(static_cast<float>(count) / static_cast<float>(goal), 1.0f); }

}  // namespace

float AchivmentsManager::GetPlayedGamesCondition() const { return Share(data.gamesPlayed, Current().playGames.value); }
float AchivmentsManager::GetGamesRowCondition() const { return Share(data.gamesRow, Current().gamesRow.value); }
float AchivmentsManager::GetRoundsRowCondition() const { return Share(data.roundRow, Current().roundsRow.value); }

float AchivmentsManager::GetProgress() const {
  return (GetPlayedGamesCondition() + GetGamesRowCondition() + GetRoundsRowCondition()) / 3.0f;
}

void AchivmentsManager::SetProgress(int gamesRow, int roundsRow, int gamesAll, int rank) {
  data.gamesRow = gamesRow;
  data.roundRow = roundsRow;
  data.gamesPlayed = gamesAll;
  data.rank = rank;
}

void AchivmentsManager::CheckConditions() {
  const RankCondition& c = Current();
  if (data.gamesPlayed >= c.playGames.value && data.gamesRow >= c.gamesRow.value && data.roundRow >= c.roundsRow.value)
    AddRank();
}

void AchivmentsManager::AddRank() {
  // On the last rank the number stays, but the counters below still start again.
  if (data.rank < static_cast<int>(strings.Conditions.size()) - 1) data.rank += 1;
  data.roundRow = 0;
  data.gamesPlayed = 0;
  data.gamesRow = 0;
  SaveAchivments();
}
