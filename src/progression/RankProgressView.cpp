/*
 * Draws the player's rank, goals and progress from the achievements manager, choosing the word
 * table by the direction of the selected language. Start() draws first, and while the view is
 * enabled each change of language draws everything again through Show(). Without a manager the
 * view is left as it was.
 */
#include "progression/RankProgressView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/localization.h"
#include "state/AchivmentsManager.h"

using namespace engine;

namespace {

void SetFill(const Ref<Image>& image, float share) {
  if (Image* i = image.get()) i->fillAmount = std::clamp(share, 0.0f, 1.0f);
}

void SetText(const Ref<Text>& label, const std::string& text, bool rtl) {
  if (Text* t = label.get()) {
    t->text = text;
    t->rightToLeft = rtl;
  }
}

// A count past its goal is cut to it: 7 of 5 shows as "5/5".
std::string Count(int count, int goal) { return std::to_string(std::min(count, goal)) + "/" + std::to_string(goal); }

}  // namespace

void RankProgressView::OnEnable() {
  // The rank name and goal texts are plain strings copied from the table, so they change language
  // only when Show() runs again.
  Localization::SelectedLocaleChanged().Subscribe(*this, [this](const Locale&) { Show(); });
}

void RankProgressView::OnDisable() { Localization::SelectedLocaleChanged().Unsubscribe(*this); }

void RankProgressView::Start() { Show(); }

void RankProgressView::Show() {
  const AchivmentsManager* ranks = AchivmentsManager::instance.get();
  if (!ranks) return;
  const AchivmentsStrings& table = ranks->strings;
  const int last = static_cast<int>(table.Conditions.size()) - 1;
  // The index is bounded by Conditions alone, so that table needs at least one row and both word
  // tables at least as many rows as it has.
  const int rank = std::clamp(ranks->GetRank(), 0, last);
  const bool rtl = Localization::SelectedLocale().rightToLeft;
  const RankStrings& words = (rtl ? table.RanksAR : table.Ranks)[static_cast<size_t>(rank)];
  const RankCondition& goals = table.Conditions[static_cast<size_t>(rank)];
  const AchivmentsData& d = ranks->data;

  if (Image* badge = rankBadge.get()) badge->sprite = Resources::LoadSprite("Ranks/rank_" + std::to_string(rank));
  SetText(rankName, words.rank, rtl);
  // Ranks count from 0 in the table and from 1 on screen: with ten rows, rank 0 reads as 1 of 10.
  if (Text* t = rankStep.get())
    BindText(*t, LocalizedString("Profile", "RankStep").Arg("0", rank + 1).Arg("1", last + 1));
  const float progress = ranks->GetProgress();
  SetFill(progressFill, progress);
  if (Text* t = progressText.get())
    BindText(*t, LocalizedString("Profile", rank == last ? "RankProgressTop" : "RankProgress")
                     .Arg("0", static_cast<int>(std::floor(progress * 100))));

  const std::array<const std::string*, 3> texts{&words.firts, &words.second, &words.third};
  const std::array<float, 3> shares{ranks->GetGamesRowCondition(), ranks->GetRoundsRowCondition(),
                                    ranks->GetPlayedGamesCondition()};
  const std::array<std::string, 3> counts{Count(d.gamesRow, goals.gamesRow.value), Count(d.roundRow, goals.roundsRow.value),
                                          Count(d.gamesPlayed, goals.playGames.value)};
  // Slot i must mean the same goal in the texts, shares, counts and labels. The counts are digits
  // around a slash, so they stay left to right in every language.
  for (size_t i = 0; i < 3; ++i) {
    SetText(goalTexts[i], *texts[i], rtl);
    SetFill(goalFills[i], shares[i]);
    SetText(goalCounts[i], counts[i], false);
  }
}
