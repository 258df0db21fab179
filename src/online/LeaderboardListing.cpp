#include "online/LeaderboardListing.h"

#include "platform/localization.h"

using namespace engine;

std::string LeaderboardListing::NamelessPlayer(int playerScore) {
  return Localization::Render("Profile", "Nameless Player", {{"0", playerScore}});
}

void LeaderboardListing::SetPlayerData(int playerRank, const std::string& playerName, int playerScore) {
  // 0 is a player the board has not placed: no completed streak posted, or never online.
  if (Text* t = playerRankText.get()) t->text = playerRank > 0 ? "#" + std::to_string(playerRank) : "#-";
  if (Text* t = playerNameText.get()) t->text = playerName.empty() ? NamelessPlayer(playerScore) : playerName;
  if (Text* t = playerScoreText.get()) t->text = std::to_string(playerScore);
  const bool badged = playerRank >= 1 && playerRank <= 3 && static_cast<int>(Badges.size()) >= playerRank;
  if (Image* img = image.get()) {
    img->gameObject().SetActive(badged);
    if (badged) img->sprite = Badges[playerRank - 1];
  }
  if (Text* t = playerRankText.get()) t->gameObject().SetActive(!badged);
  if (GameObject* line = notRanked.get()) line->SetActive(playerRank <= 0);
}
