#pragma once
// The rank ladder: the progress record for the whole run, kept under "Achivments" after
// every report, and the climb by the three goals of the current rank. The start-up
// migration leans on the record being loaded when the manager is created.

#include "platform/engine.h"
#include "state/AchivmentsData.h"
#include "state/AchivmentsStrings.h"

class AchivmentsManager : public engine::Component {
 public:
  static inline engine::Ref<AchivmentsManager> instance;  // the last one created
  AchivmentsStrings strings = AchivmentsStrings::Build();
  AchivmentsData data;

  void Awake() override;

  // One result of a game whose points target is `pts` and rounds target `rounds`.
  void WinRound(int pts, int rounds);
  void LoseRound(int pts, int rounds);
  void WinGame(int pts, int rounds);
  void LoseGame(int pts, int rounds);

  int GetRank() const { return data.rank; }
  float GetProgress() const;  // the three goals' shares, averaged
  float GetPlayedGamesCondition() const;
  float GetGamesRowCondition() const;
  float GetRoundsRowCondition() const;
  void SetProgress(int gamesRow, int roundsRow, int gamesAll, int rank);  // no save
  void CheckConditions();
  void AddRank();

  // Parses the stored record into `data`; an empty text gives a new record. An unreadable
  // text gives a new record and a warning and stays stored until the next save.
  void LoadAchivments();
  void SaveAchivments();

 private:
  const RankCondition& Current() const;
};
