/*
 * Writes the entry cost and the prize on a play button and shows either the price or the ad badge,
 * depending on whether entry costs anything.
 */
#include "progression/ReplayButtonView.h"

#include <string>

using namespace engine;

void ReplayButtonView::SetPrices(int winCost, int entryCost) {
  if (GameObject* o = gameCostObject.get()) o->SetActive(entryCost != 0);
  if (GameObject* o = watchAdsObject.get()) o->SetActive(entryCost == 0);
  const std::string cost = std::to_string(entryCost);
  if (Text* t = costPriceText.get()) t->text = cost;
  if (Text* t = costPriceTextAr.get()) t->text = cost;
  if (Text* t = winPriceText.get()) t->text = std::to_string(winCost);
}
