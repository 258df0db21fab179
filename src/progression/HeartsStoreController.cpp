/*
 * Builds the store's rows, sells packs and opens the hearts reward scene. Start hides the coins
 * object passed in by the previous scene and builds one row per pack; a paid row then calls OnBuy,
 * which finds the pack, checks the coins, saves the trade and opens the reward. OnClose ends that
 * purchase and lets the next one through, and GoBack shows the coins object again on leaving.
 */
#include "progression/HeartsStoreController.h"

#include <algorithm>

#include "kit/NavigationController.h"
#include "kit/Scenes.h"
#include "menus/TabsCanvas.h"
#include "online/PlayFabDataManager.h"
#include "progression/HeartUiItem.h"
#include "rewards/BonusHearts.h"

using namespace engine;
using ZelboHelpers::NavigationController;
using ZelboHelpers::SceneResult;
using ZelboHelpers::Scenes;

namespace {
// A result that is empty or of another type counts as false instead of throwing.
bool IsTrue(const SceneResult& r) {
  const bool* b = std::any_cast<bool>(&r);
  return b && *b;
}
}  // namespace

void HeartsStoreController::Awake() {
  // The first live controller keeps the place; a later one does not replace it, and OnDestroy
  // clears it only for the controller that holds it.
  if (!Current) Current = this;
}

void HeartsStoreController::OnDestroy() {
  if (Current.get() == this) Current = nullptr;
}

void HeartsStoreController::Start() {
  if (auto* nav = GetComponent<NavigationController>(); nav && nav->CurrentScene)
    if (const auto* obj = nav->CurrentScene->Input<Ref<GameObject>>(); obj && *obj) {
      coinsObjectFromPrevScene = *obj;
      (*obj)->SetActive(false);
    }
  Initialization();
}

void HeartsStoreController::Initialization() {
  RectTransform* container = heartsContainer.get();
  if (!container || !heartsItem) return;
  // Old rows go first, so calling this again rebuilds the list instead of adding a second set.
  for (RectTransform* child : container->children()) Object::Destroy(&child->gameObject());
  for (const HeartItem& pack : storeHeartsScriptibleObject.heartItems) {
    GameObject& obj = heartsItem.Instantiate(*gameObject().scene(), container);
    HeartUiItem* row = obj.GetComponent<HeartUiItem>();
    if (!row) continue;
    // Set ahead of Init, which reads it to choose between the price label and the daily gift.
    row->isFree = pack.Id == HeartItem::kFreeId;
    row->Init(pack);
  }
}

void HeartsStoreController::OnBuy(HeartUiItem& row) {
  if (rewardOpen_) return;
  const auto& packs = storeHeartsScriptibleObject.heartItems;
  // Price and amount come from the store's list, not from the row's own copies. If two packs share
  // an Id, the first one is sold.
  const auto it = std::find_if(packs.begin(), packs.end(), [&](const HeartItem& p) { return p.Id == row.Id; });
  PlayFabDataManager* m = PlayFabDataManager::Current.get();
  if (it == packs.end() || !m) return;
  // Having exactly the price is enough: at a price of 100, a player with 100 coins buys and keeps
  // 0, while one with 99 gets the notice and is charged nothing.
  if (m->playFabData.PlayerCoins < it->Price) {
    ShowNoenough();
    return;
  }
  // The price and the hearts in one save, so a game closed before the reward scene opens
  // keeps both or neither; the scene then only shows the hearts landing.
  m->UpdatePlayerCoinsAndHearts(-it->Price, it->Amount);
  rewardOpen_ = true;
  OpenHeartsReward(it->Amount, Bind(this, &HeartsStoreController::OnClose), true);
}

void HeartsStoreController::OpenHeartsReward(int hearts, ZelboHelpers::CloseHandler onClose, bool credited) {
  if (NavigationController* nav = NavigationController::Current())
    nav->NavigateForward(Scenes::AdditiveMenus_00Shared_BonusHearts_Portrait, true,
                         std::any(BonusHearts(hearts, "", credited)), std::move(onClose));
}

void HeartsStoreController::OnClose(const SceneResult& result) {
  rewardOpen_ = false;
  if (IsTrue(result))
    if (TabsCanvas* bar = TabsCanvas::Current.get()) bar->ShowCanvas(false);
}

void HeartsStoreController::GoBack() {
  if (GameObject* coins = coinsObjectFromPrevScene.get()) coins->SetActive(true);
  if (auto* nav = GetComponent<NavigationController>()) nav->NavigateBack();
  TabsCanvas::Uncover();
}

void HeartsStoreController::ShowNoenough() {
  GameObject* notice = NotEnoughcoin.get();
  if (!notice) return;
  notice->SetActive(true);
  // Drops the hide still pending from an earlier tap, so the notice lasts a full second after the
  // latest one: taps at 0 and 0.8 seconds hide it at 1.8, not at 1.0.
  CancelInvoke("HideNoenough");
  Invoke("HideNoenough", Bind(this, &HeartsStoreController::HideNoenough), kNoticeSeconds);
}

void HeartsStoreController::HideNoenough() {
  if (GameObject* notice = NotEnoughcoin.get()) notice->SetActive(false);
}
