#pragma once
// The fortune wheel itself: its segments come into view one by one, one tap spins it by a
// random angle along the spin curve with a tick every few degrees, and the segment under
// the pointer wins. Top-10 players see their prize multiplied before they collect; the
// coins are paid through a rewarded advert, whose reward opens the coins reward scene.

#include <string>
#include <vector>

#include "kit/AnimationCurve.h"
#include "platform/engine.h"
#include "rewards/WheelItem.h"

class FortuneWheel : public engine::Component {
 public:
  engine::Event<> onRotationComplete;
  engine::Ref<engine::Animator> lanterns;       // states "Idle" and "Win"
  engine::Ref<engine::RectTransform> rotationRoot;
  std::vector<WheelItem> items;                 // in order of increasing angle
  float minAngle = 360;
  float maxAngle = 1080;
  float rotationSpeed = 50;                     // degrees a second: duration = angle / speed
  float appearDelay = 0.25f;
  float itemShowDelay = 0.1f;
  float itemScaleAmount = 1.1f;
  float itemScaleDuration = 0.25f;
  ZelboKit::AnimationCurve spinCurve = ZelboKit::AnimationCurve::Linear();
  engine::Ref<engine::AudioSource> rotationSource;  // the tick
  float angleToProduceSound = 5;
  engine::Ref<engine::GameObject> SpinTheWheelPanel;
  engine::Coroutine runningSpin;                // none when no spin runs
  engine::Ref<engine::Text> prizeAmount;
  engine::Ref<engine::Text> rankMultiplier;
  engine::Ref<engine::Text> totalPrize;
  int winningAmount = 0;
  bool spinBefore = false;
  engine::Ref<engine::GameObject> afterSpinContainer;

  void OnEnable() override;

  void Spin(engine::GameObject* CLoseButton);
  void CollectPrize();
  void CollectPrizeX2();
  void HideSpinTheWheel();
  void WinSound();
  WheelItem* GetWheelItem(int index);
  WheelItem* GetWheelItem(const std::string& id);
  void TestSpin();

  // The segment under the pointer once a wheel at z0 degrees has turned `angle` more.
  static int WinningIndex(float z0, float angle, int segments);
  // 11 - rank for the leaderboard's top 10; 0 for any other rank (no multiplier).
  static int RankMultiplierFor(int rank);

 private:
  engine::Routine ComeIntoView();
  engine::Routine SpinSequence();
  engine::Routine GrowThenShow(engine::Ref<engine::Image> picture, engine::Ref<engine::Text> label);
  void ShowPrize(int prize);
  bool collected_ = false;  // one payout a visit, however often collect is tapped
};
