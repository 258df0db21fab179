/*
 * Builds the closing animation of a game: hands turned up, pip totals faded in, and a banner with
 * the reason for the win. Reveal sets tiles and texts at once and leaves the fades and the pause
 * to the sequence it returns, so the caller can append the win screen after it.
 */
#include "match/GameEndReveal.h"

#include "match/GameModuleController.h"
#include "match/PlayerView.h"
#include "match/RockView.h"
#include "platform/localization.h"

using namespace engine;

namespace {
constexpr const char* kTable = "Game";
}  // namespace

void GameEndReveal::Start() {
  for (auto& g : pipsGroups)
    if (g) g->alpha = 0;
  if (banner) banner->alpha = 0;
}

int GameEndReveal::PipTotal(const PlayerView& seat) {
  int sum = 0;
  for (const auto& r : seat.playerRocks)
    if (r) sum += r->DotsSum();
  return sum;
}

Sequence GameEndReveal::Reveal(PlayerView* winner) {
  Sequence s = DOTween::Sequence();
  GameModuleController* d = driver.get();
  if (!d || !winner) return s;
  // Worked out from the seats' pass flags, where one seat that has not passed is enough to rule
  // out a block.
  bool blocked = !d->players.empty();
  for (const auto& seat : d->players)
    if (seat && !seat->pass) blocked = false;
  // Only a game played to its end: a hand emptied, or every seat passed in its latest turn.
  if (winner->RocksCount() != 0 && !blocked) return s;
  revealed_ = true;

  int winnerPips = 0, otherPips = 0;
  for (std::size_t k = 0; k < d->players.size(); ++k) {
    PlayerView* seat = d->players[k].get();
    if (!seat) continue;
    for (const auto& r : seat->playerRocks)
      if (r) {
        // Set directly, not in a callback, so the faces are up from the first frame of the fade.
        r->gameObject().SetActive(true);
        r->ShowRockDots();
      }
    const int pips = PipTotal(*seat);
    if (seat == winner) winnerPips = pips;
    else otherPips = pips;
    if (k < pipsLabels.size() && pipsLabels[k]) BindText(*pipsLabels[k], LocalizedString(kTable, "Pips").Arg("0", pips));
    if (k < pipsGroups.size() && pipsGroups[k]) s.Join(DOFade(*pipsGroups[k], 1, 0.3f));
  }

  const bool humanWon = winner->isMainPlayer;
  if (title) BindText(*title, LocalizedString(kTable, blocked ? "Blocked" : "Domino"));
  if (reason) {
    LocalizedString why(kTable, "");
    // Equal totals get their own wording, because the win then comes from seat order and not from
    // fewer pips.
    if (!blocked) why = LocalizedString(kTable, humanWon ? "YouDominoed" : "OpponentDominoed");
    else if (winnerPips == otherPips) why = LocalizedString(kTable, "BlockedTie").Arg("0", winnerPips);
    else why = LocalizedString(kTable, humanWon ? "BlockedYouWin" : "BlockedOpponentWins");
    BindText(*reason, why.Arg("0", winnerPips).Arg("1", otherPips));
  }
  if (banner) s.Join(DOFade(*banner, 1, 0.3f));
  // With the default holdTime the banner takes 0.3 + 2.6 + 0.25 = 3.15 seconds in all.
  s.AppendInterval(holdTime);
  // The banner makes way for the win screen's own picture; the totals stay by the hands.
  if (banner) s.Append(DOFade(*banner, 0, 0.25f));
  s.SetTarget(*this);
  return s;
}
