#pragma once
// Layout switch of a score and results screen: keeps the portrait or the landscape canvas
// (key "Orientation") and picks the two- or four-player panels (key "NumOfPlayers"), once,
// when created. What it drops does not come back.

#include <vector>

#include "platform/engine.h"

// References to the labels and pictures of one player's places; no code fills them.
struct PlayerLabelSet {
  engine::Ref<engine::Text> playerName, playerScore;
  engine::Ref<engine::Image> profilePic;
  engine::Ref<engine::Text> resultsplayerName, resultsTotalPoints;
  engine::Ref<engine::Image> resultsProfilePic, playerFlag;
};
struct PortraitTwoPlayers : PlayerLabelSet {};
struct PortraitFourPlayers : PlayerLabelSet {};
struct LandscapeTwoPlayers : PlayerLabelSet {};
struct LandscapeFourPlayers : PlayerLabelSet {};
struct RoundLabels {
  engine::Ref<engine::Text> totalPoints, roundNumber;
};
struct PortraitVariables : RoundLabels {};
struct LandscapeVariables : RoundLabels {};
struct ProtraitScorePlayer {
  engine::Ref<engine::Text> name;
  engine::Ref<engine::Image> pic;
  engine::Ref<engine::Text> Score;
  engine::Ref<engine::Image> Flag;
};

class UIManager : public engine::Component {
 public:
  inline static engine::Ref<UIManager> instance;
  static constexpr const char* kOrientationKey = "Orientation";
  static constexpr const char* kNumOfPlayersKey = "NumOfPlayers";

  std::vector<engine::Ref<engine::GameObject>> PortraitComponent, LandscapeComponent;
  engine::Ref<engine::GameObject> portraitCanvas, landscapeCanvas;
  engine::Ref<engine::GameObject> portraitTwoPlayersScorePanel, portraitFourPlayersScorePanel;
  engine::Ref<engine::GameObject> portraitTwoPlayersResultsPanel, portraitFourPlayersResultsPanel;
  engine::Ref<engine::GameObject> landscapeTwoPlayersScorePanel, landscapeFourPlayersScorePanel;
  engine::Ref<engine::GameObject> landscapeTwoPlayersResultsPanel, landscapeFourPlayersResultsPanel;
  engine::Ref<engine::GameObject> twoPlayersScorePanel, fourPlayersScorePanel;
  engine::Ref<engine::GameObject> twoPlayersResultsPanel, fourPlayersResultsPanel;
  std::vector<PortraitTwoPlayers> portraitTwoPlayers;
  std::vector<PortraitFourPlayers> portraitFourPlayers;
  std::vector<LandscapeTwoPlayers> landscapeTwoPlayers;
  std::vector<LandscapeFourPlayers> landscapefourPlayers;
  PortraitVariables portraitVariables;
  LandscapeVariables landscapeVariables;
  std::vector<ProtraitScorePlayer> players4, player2;  // reserved

  void Awake() override;
  void Start() override;
};
