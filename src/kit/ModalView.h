#pragma once
// A panel that shows and hides itself with a fade, a scale or both, and closes from its
// close buttons. Derived views hook in around showing and hiding.

#include <vector>

#include "platform/engine.h"
#include "platform/tween.h"

namespace ZelboHelpers {

class ModalView : public engine::Component {
 public:
  enum class ShowHideAnimation { None = 0, Fade = 1, Scale = 2, FadeAndScale = 3 };

  ShowHideAnimation showHideAnimation = ShowHideAnimation::None;
  float showHideAnimationDuration = 0.2f;
  float showHideAnimationMinScale = 0.5f;
  engine::Ref<engine::RectTransform> animatedRectTransform;
  engine::Ref<engine::CanvasGroup> animatedCanvasGroup;
  std::vector<engine::Ref<engine::Button>> closeButtons;
  engine::Event<> OnCloseClicked;

  // Shown while its object is active and no hide is under way.
  bool IsShowed() const;
  // Empty sequences when already shown / hidden.
  engine::Sequence Show();
  engine::Sequence Hide();

  virtual void HandleWillShow() {}
  virtual void HandleDidShow() {}
  virtual void HandleWillHide() {}
  virtual void HandleDidHide() {}

  void Awake() override;

 private:
  bool Fades() const;
  bool Scales() const;
  void CloseClicked();
  engine::Sequence running_;
  bool hiding_ = false;
};

}  // namespace ZelboHelpers
