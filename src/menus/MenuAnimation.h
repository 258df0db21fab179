#pragma once
// The shared animator of menus, pop-ups and dialogs: pieces slide in and out along one
// offset, frames move to their places, and single objects pop in and out with a bounce.
// Every method that animates returns the sequence it built, already playing.

#include <vector>

#include "platform/engine.h"
#include "platform/tween.h"

class MenuAnimation : public engine::Component {
 public:
  engine::Ref<engine::Image> backImage;     // no behaviour here
  engine::Ref<engine::Button> exitButton;   // popped in after the menu, out first
  std::vector<engine::Ref<engine::RectTransform>> objectList;  // the menu's pieces, in order
  engine::Ref<engine::RectTransform> startPosition;
  engine::Ref<engine::RectTransform> finalPosition;  // slide offset = final - start
  float backImageShowDuration = 0.4f;  // no behaviour here
  float backImageHideDuration = 0.3f;  // no behaviour here
  float showAnimDuration = 0.55f;
  float hideAnimDuration = 0.4f;
  std::vector<engine::Vector3> objectListFinishPositionList;  // resting places, from ShowMenu
  bool reversteObjectListDirection = false;

  // Both arguments have no effect.
  engine::Sequence ShowMenu(bool isTheSameLevel, float backgroundOpacity);
  engine::Sequence HideMenu(bool isTheSameLevel, float backgroundOpacity);

  engine::Sequence PopUpShowAnimation(engine::RectTransform& objectTransform, float duration, float delay);
  engine::Sequence PopUpHideAnimation(engine::RectTransform& objectTransform);

  engine::Sequence BaseFrameShow(engine::RectTransform& t, engine::Vector3 finishPosition, float duration,
                                 float delay, engine::Ease ease);
  engine::Sequence BaseFrameHide(engine::RectTransform& t, engine::Vector3 finishPosition, float duration,
                                 float delay, engine::Ease ease);

  void ResetObjectListPosition();

  using PieceList = std::vector<engine::Ref<engine::RectTransform>>;
  engine::Sequence ObjectListShowFromStart(PieceList& list, engine::RectTransform& startMenuPosition,
                                           engine::RectTransform& finishMenuPosition, bool reverse);
  engine::Sequence ObjectListShow(PieceList& list, engine::RectTransform& startMenuPosition,
                                  engine::RectTransform& finishMenuPosition, bool reverse);
  engine::Sequence ObjectListHideFromStart(PieceList& list, engine::RectTransform& startMenuPosition,
                                           engine::RectTransform& finishMenuPosition, bool reverse);
  engine::Sequence ObjectListHide(PieceList& list, engine::RectTransform& startMenuPosition,
                                  engine::RectTransform& finishMenuPosition, bool reverse);

 private:
  engine::Vector3 SlideOffset() const;
};
