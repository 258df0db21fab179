#pragma once
// The player's rank on the profile: its badge and name, its three goals with how far each
// has come, and the share of the way to the next rank; in the interface language.

#include <array>

#include "platform/engine.h"

class RankProgressView : public engine::Component {
 public:
  engine::Ref<engine::Image> rankBadge;
  engine::Ref<engine::Text> rankName;
  engine::Ref<engine::Text> rankStep;        // "Rank {0} of {1}"
  engine::Ref<engine::Image> progressFill;   // filled by the share of the way
  engine::Ref<engine::Text> progressText;    // "Progress: {0}%"
  // The goals in the rank table's order: games in a row, rounds in a row, games played.
  std::array<engine::Ref<engine::Text>, 3> goalTexts;
  std::array<engine::Ref<engine::Image>, 3> goalFills;
  std::array<engine::Ref<engine::Text>, 3> goalCounts;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // Reads the rank ladder afresh.
  void Show();
};
