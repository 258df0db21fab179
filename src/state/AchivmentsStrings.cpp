/*
 * Builds the rank table and its texts in two languages, and works out the game size that satisfies
 * every goal. The three lists are parallel: the same index means the same rank in each. The
 * numbers in the texts are typed by hand, so a changed goal needs its sentence changed in both
 * languages.
 */
#include "state/AchivmentsStrings.h"

#include <algorithm>

AchivmentsStrings AchivmentsStrings::Build() {
  AchivmentsStrings s;
  // Any target from -10 up passes the >= tests in Counts, so a goal with this value takes games of
  // every size.
  constexpr int kAny = -10;
  // Each row holds games played, then games in a row, then rounds in a row. The third row asks for
  // 15 games and 3 rounds in a row, both in games to 100 points or 12 rounds, and 3 games in a row
  // of any size.
  s.Conditions = {
      {{kAny, kAny, 10}, {kAny, kAny, 2}, {kAny, kAny, 2}},
      {{100, 12, 10}, {kAny, kAny, 2}, {100, 12, 2}},
      {{100, 12, 15}, {kAny, kAny, 3}, {100, 12, 3}},
      {{250, 20, 15}, {250, 20, 2}, {250, 20, 2}},
      {{250, 20, 30}, {250, 20, 2}, {250, 20, 2}},
      {{250, 20, 50}, {250, 20, 3}, {250, 20, 3}},
      {{250, 20, 100}, {250, 20, 4}, {250, 20, 4}},
  };
  // The order differs from Conditions: games in a row, rounds in a row, games played, then the
  // name.
  s.Ranks = {
      {"Win 2 games in a row", "Win 2 rounds in a row", "Play 10 games", "Amateur"},
      {"Win 2 games in a row", "Win 2 rounds in a row (12 Rounds or 100 Pts Game)",
       "Play 10 games (12 Rounds or 100 Pts Game)", "Rookie"},
      {"Win 3 games in a row", "Win 3 rounds in a row (12 Rounds or 100 Pts Game)",
       "Play 15 games (12 Rounds or 100 Pts Game)", "Experienced"},
      {"Win 2 games in a row (20 Rounds or 250 Pts Game)", "Win 2 rounds in a row (20 Rounds or 250 Pts Game)",
       "Play 15 games (20 Rounds or 250 Pts Game)", "Professional"},
      {"Win 2 games in a row (20 Rounds or 250 Pts Game)", "Win 2 rounds in a row (20 Rounds or 250 Pts Game)",
       "Play 30 games (20 Rounds or 250 Pts Game)", "Master"},
      {"Win 3 games in a row (20 Rounds or 250 Pts Game)", "Win 3 rounds in a row (20 Rounds or 250 Pts Game)",
       "Play 50 games (20 Rounds or 250 Pts Game)", "Guru"},
      {"Win 4 games in a row (20 Rounds or 250 Pts Game)", "Win 4 rounds in a row (20 Rounds or 250 Pts Game)",
       "Play 100 games (20 Rounds or 250 Pts Game)", "Master Guru"},
  };
  s.RanksAR = {
      {"الفوز بلعبتين متتاليتين", "الفوز بجولتين متتاليتين", "العب ١٠ مرات", "مبتدئ"},
      {"الفوز بلعبتين متتاليتين", " ١٢ جولة أو ١٠٠ نقطة فوز ٢ بجولتين متتاليتين", " العب ١٠ مرات ١٢ جولة أو ١٠٠ نقطة",
       "متدرب"},
      {"فوز ٣ مرات متتالية", "الفوز ٣ جولات متتالية ١٢ جولة أو ١٠٠ نقطة", "العب ١٥ لعبة ١٢ جولة أو ١٠٠ نقطة", "خبير"},
      {"الفوز بلعبتين متتاليتين ٢٠ جولة أو ٢٥٠ نقطة", "الفوز بجولتين متتاليتين ٢٠ جولة أو ٢٥٠ نقطة",
       "العب ١٥ لعبة ٢٠ جولة أو ٢٥٠ نقطة", "محترف"},
      {"الفوز بلعبتين متتاليتين ٢٠ جولة أو ٢٥٠ نقطة", "الفوز بجولتين متتاليتين ٢٠ جولة أو ٢٥٠ نقطة",
       "العب ٣٠ لعبة ٢٠ جولة أو ٢٥٠ نقطة", "لعيب"},
      {"فوز ٣ مرات متتالية ٢٠ جولة أو ٢٥٠ نقطة", "الفوز ٣ جولات متتالية ٢٠ جولة أو ٢٥٠ نقطة",
       "٢٠ جولة أو ٢٥٠ نقطة إلعب ٥٠ لعبة", "كبير"},
      {"الفوز ٤ مرات متتالية ٢٠ جولة أو ٢٥٠ نقطة", "الفوز ٤ جولات متتالية ٢٠ جولة أو ٢٥٠ نقطة",
       "٢٠ جولة أو ٢٥٠ نقطة إلعب ١٠٠ لعبة", "الزعيم"},
  };
  return s;
}

AchivmentsStrings::GameKind AchivmentsStrings::LongestGame() const {
  GameKind kind;
  for (const RankCondition& c : Conditions)
    for (const GameType* goal : {&c.playGames, &c.gamesRow, &c.roundsRow}) {
      // The two maxima are taken apart and may come from different goals; each is at least as
      // large as any goal's own threshold, so Counts holds for all. Starting from 0 keeps the -10
      // entries out, and the present table gives 250 points and 20 rounds.
      kind.pts = std::max(kind.pts, goal->ptsNumber);
      kind.rounds = std::max(kind.rounds, goal->roundsNumber);
    }
  return kind;
}
