#pragma once
// The hint hand of the game screen: swipes, loops, paths and flashes that show where to
// touch or drag. Positions are in the canvas's own units: the canvas is the screen, so a
// world position is already a point of it. The hand picture's pivot is its fingertip.

#include <vector>

#include "platform/engine.h"

class SecondHintImage;

class SwipeHintImage : public engine::Component {
 public:
  static inline engine::Ref<SwipeHintImage> instance;

  engine::Vector2 moveYRange{-200, 200};
  engine::Vector2 moveXRange{-125, 125};
  engine::Ref<engine::Image> targetImgRect;
  engine::Coroutine rotine;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<SecondHintImage> hintAnimateCanvas;
  engine::Color clearcolor{1, 1, 1, 0};
  engine::Color whiteColor{1, 1, 1, 0.75f};
  bool moveBetween = false;
  engine::Ref<engine::RectTransform> myrect;

  void Awake() override;
  void OnDestroy() override;

  void SwipeUp();
  void SwipeDown();
  void SwipeRight();
  void SwipeLeft();
  void SwipeLeftRight(float yPos);
  void SwipeBetweenPoints(std::vector<engine::Vector2> points);
  void SwipeFromTo(engine::Vector3 posTarget1, engine::Vector3 posTarget2);
  void SwipeFromToTransform(engine::RectTransform& trans1, engine::RectTransform& trans2);
  void EndMovment() { moveBetween = false; }
  void ResetHand();
  void FlashHand() { FlashHand(20); }
  void FlashHand(int countValue);
  void FlashHandInSamePos(int countValue);
  void ChangeHandPos(engine::Vector3 posTarget);
  void ChangeHandPos(engine::Vector3 posTarget, engine::Vector2 offset);
  void ChangeHandPosUI(engine::Vector2 anchorPos);
  // Points at the middle of a rectangle, wherever it sits in the hierarchy.
  void ChangeHandPos(engine::RectTransform& posTarget);
  void ChangeHandPos(engine::Vector3 posTarget, int flashCounts);
  void StopHand();

  bool Animating() const { return running_; }

 private:
  void Stop();
  void ShowPicture();
  void Run(engine::Routine r);
  void SetLook(engine::Color c, float scale);
  engine::Routine FadeIn();
  engine::Routine FadeOutAndGrow();
  engine::Routine FadeOut();
  engine::Routine MoveAnchored(engine::Vector2 from, engine::Vector2 to, float duration, bool watch);
  engine::Routine MoveWorld(engine::Vector3 from, engine::Vector3 to, float duration, bool watch);
  engine::Routine OneWay(engine::Vector2 from, engine::Vector2 to);
  engine::Routine BackAndForth(engine::Vector2 from, engine::Vector2 to);
  engine::Routine Path(std::vector<engine::Vector2> points);
  engine::Routine FromTo(engine::Ref<engine::RectTransform> a, engine::Ref<engine::RectTransform> b,
                         engine::Vector3 fixedA, engine::Vector3 fixedB);
  engine::Routine Flash(int count);
  bool running_ = false;
  bool stopped_ = false;  // a watched move found moveBetween false
};
