/*
 * Keeps the counter text equal to the recorded hearts less those still flying, and opens the
 * hearts store from its button. Update compares the text every frame, so changes to the record
 * need no call to this view. The store's close result is passed on through OnGetheartsMenuClosed.
 */
#include "progression/HeartsView.h"

#include <string>

#include "kit/NavigationController.h"
#include "kit/Scenes.h"
#include "menus/TabsCanvas.h"
#include "online/PlayFabDataManager.h"
#include "progression/ResultFlow.h"
#include "rewards/FlyCurrency.h"

using namespace engine;
using ZelboHelpers::NavigationController;
using ZelboHelpers::SceneResult;
using ZelboHelpers::Scenes;

int HeartsView::Stock() {
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  // Without a data manager the stock counts as 0.
  return m ? m->playFabData.PlayerHearts : 0;
}

void HeartsView::Start() {
  UpdateheartsText();
  if (Button* b = moreheartsButton.get()) b->onClick.Subscribe(*this, &HeartsView::OnheartsButtonClick);
}

void HeartsView::Update() {
  Text* t = heartsCountText.get();
  // With 8 hearts recorded and 3 in flight the counter shows 5, then climbs to 8 as they land.
  if (!t) return;
  // Hearts still in the air show up when they land.
  const std::string now = std::to_string(Stock() - FlyHearts::HeartsInFlight());
  // Stopping here on equal text keeps the size bump for real changes; otherwise it would restart
  // every frame.
  if (t->text == now) return;
  t->text = now;
  DOFontSize(*t, kBumpFontSize, 0.3f);
}

void HeartsView::OnheartsButtonClick() {
  ResultFlow::LogEvent("ButtonClick", "Store", "OpenHeartsStore");
  TabsCanvas::Cover();
  NavigationController* nav = NavigationController::Current();
  if (!nav) return;
  nav->NavigateForward(Scenes::AdditiveMenus_00Shared_Hearts_Store, true, std::any{},
                       Bind(this, [](HeartsView& self, const SceneResult& result) { self.OnGetheartsMenuClosed.Invoke(result); }));
}

void HeartsView::SetheartsCountText(int count) {
  if (Text* t = heartsCountText.get()) t->text = std::to_string(Stock() + count);
}

bool HeartsView::IsEnoughhearts(int heartsCount) const { return Stock() >= heartsCount; }

// Start writes the text through this, without the bump, so the first Update normally finds nothing
// to animate.
void HeartsView::UpdateheartsText() {
  if (Text* t = heartsCountText.get()) t->text = std::to_string(Stock() - FlyHearts::HeartsInFlight());
}
