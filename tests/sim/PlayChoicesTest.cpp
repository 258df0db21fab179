#include <gtest/gtest.h>

#include "sim/PlayChoices.h"

using DominoRules::PlayMode;
using DominoRules::Strength;
using Strengths = std::vector<Strength>;

TEST(PlayChoices, TheWaysToPlayReadByName) {
  EXPECT_EQ(PlayChoices::ParseMode("draw"), PlayMode::Draw);
  EXPECT_EQ(PlayChoices::ParseMode("block"), PlayMode::Block);
  EXPECT_EQ(PlayChoices::ParseMode("allfives"), PlayMode::AllFives);
  EXPECT_EQ(PlayChoices::ParseMode("Block"), std::nullopt);
  EXPECT_EQ(PlayChoices::ParseMode(""), std::nullopt);
}

TEST(PlayChoices, StrengthsReadOnceForAllSeatsOrOncePerSeat) {
  struct Case {
    const char* list;
    int seats;
    std::optional<Strengths> expected;
  } cases[] = {
      {"hard,normal", 2, Strengths{Strength::Hard, Strength::Normal}},
      {"easy", 2, Strengths{Strength::Easy, Strength::Easy}},
      {"normal", 4, Strengths(4, Strength::Normal)},
      {"hard,easy,normal,hard", 4, Strengths{Strength::Hard, Strength::Easy, Strength::Normal, Strength::Hard}},
      {"hard,normal,easy", 2, std::nullopt},
      {"hard,normal", 4, std::nullopt},
      {"hard,,normal", 2, std::nullopt},
      {"strong", 2, std::nullopt},
      {"", 2, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(PlayChoices::ParseStrengths(c.list, c.seats), c.expected) << c.list;
}
