#pragma once
// The profile's games page: the games of the games history, newest first, one row each;
// a row opens that game's hands and moves.

#include "kit/NavigationController.h"
#include "platform/engine.h"
#include "state/GamesHistory.h"

// One row of the games page.
class GameHistoryListing : public engine::Component {
 public:
  engine::Ref<engine::Text> dateText;
  engine::Ref<engine::Text> modeText;
  engine::Ref<engine::Text> kindText;  // a free game or a streak game
  engine::Ref<engine::Text> opponentText;
  engine::Ref<engine::Text> resultText;
  engine::Ref<engine::Text> pointsText;
  engine::Ref<engine::Text> lengthText;
  engine::Ref<engine::Button> button;

  void SetGame(const PlayedGame& game);
};

class GamesPageController : public engine::Component {
 public:
  engine::Template rowTemplate;
  engine::Ref<engine::RectTransform> rowsContainer;
  engine::Ref<engine::GameObject> emptyNote;  // shown when no game is kept yet
  std::vector<engine::Ref<GameHistoryListing>> listings;

  void Start() override;
  void OnCloseButtonClicked();
  // Opens the hands and moves of the game at `index` (0: the newest).
  void OpenGame(int index);

 private:
  bool closing_ = false;
};
