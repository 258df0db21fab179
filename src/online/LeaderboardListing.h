#pragma once
// One row of the leaderboard: rank, name and completed streaks; ranks 1 to 3 show a badge
// in place of the rank.

#include <string>
#include <vector>

#include "platform/engine.h"

class LeaderboardListing : public engine::Component {
 public:
  engine::Ref<engine::Text> playerRankText;
  engine::Ref<engine::Text> playerNameText;
  engine::Ref<engine::Text> playerScoreText;
  std::vector<engine::SpriteRef> Badges;  // ranks 1, 2 and 3
  engine::Ref<engine::Image> image;       // shows the badge
  // Shown while the player has no place on the board (rank 0); may be absent.
  engine::Ref<engine::GameObject> notRanked;

  void SetPlayerData(int playerRank, const std::string& playerName, int playerScore);

  // How a player without a display name is listed: "Player-7" for a statistic of 7.
  static std::string NamelessPlayer(int playerScore);
};
