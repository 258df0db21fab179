/*
 * Fills the arenas and leaderboard panels with the shared coming-soon card, each passing its own
 * icon and text entries, and stretches one fixed picture behind the menu as its background.
 */
#include "scenes/MainMenuPanels.h"
#include "scenes/MenuCards.h"
#include "scenes/kit/ScreenKit.h"

namespace scenes {

void BuildArenasPanel(engine::Scene& scene, engine::RectTransform* panel) {
  BuildComingSoonCard(scene, panel, {"Menu/icon_arenas", "ArenasTitle", "ArenasLine"});
}

void BuildLeaderboardPanel(engine::Scene& scene, engine::RectTransform* panel) {
  BuildComingSoonCard(scene, panel, {"Menu/icon_leaderboard", "LeaderboardTitle", "LeaderboardLine"});
}

void BuildArenaBackground(engine::Scene& scene, engine::RectTransform* parent) {
  scenes::kit::Picture(scenes::kit::Stretch(scene, "Background", parent, 600), "Menu/background");
}

}  // namespace scenes
