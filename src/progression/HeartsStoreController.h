#pragma once
// The hearts store: one row per heart pack of the data asset. Buying charges the coins and
// credits the hearts in one save; the hearts reward scene then flies them to the counter.

#include "kit/SceneInfo.h"
#include "platform/engine.h"
#include "progression/HeartItem.h"

class HeartUiItem;

class HeartsStoreController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> coinsObjectFromPrevScene;
  StoreHeartsScriptibleObject storeHeartsScriptibleObject;
  engine::Ref<engine::GameObject> NotEnoughcoin;
  engine::Ref<engine::RectTransform> heartsContainer;
  engine::Template heartsItem;  // builds one row (an object with a HeartUiItem)
  inline static engine::Ref<HeartsStoreController> Current;

  static constexpr float kNoticeSeconds = 1.0f;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Initialization();
  void OnBuy(HeartUiItem& row);
  void OnClose(const ZelboHelpers::SceneResult& result);
  void GoBack();
  void ShowNoenough();
  void HideNoenough();
  // Opens the hearts reward scene for `hearts`, with `onClose` as its close handler;
  // `credited`: the hearts are in the record already and the scene only shows them.
  static void OpenHeartsReward(int hearts, ZelboHelpers::CloseHandler onClose, bool credited = false);

 private:
  bool rewardOpen_ = false;  // a bought pack's reward is on its way; a second tap waits
};
