#include "kit/NavigationController.h"

using namespace engine;

namespace ZelboHelpers {

// Finds the live controller or makes one on demand. The result is null when the engine is not
// running, so callers must check it.
NavigationController* NavigationController::Current() {
  if (NavigationController* live = _instance.get()) return live;
  if (!EngineCore::Current()) {
    Debug::LogError("NavigationController.Current: the engine is not running");
    return nullptr;
  }
  Scene* scene = SceneManager::GetActiveScene();
  // Without an active scene the controller goes to the persistent one, where Awake adds nothing to
  // the history.
  if (!scene) scene = &SceneManager::PersistentScene();
  GameObject& obj = scene->CreateObject("navigationController");
  obj.AddComponent<NavigationController>();  // its creation makes it current
  return _instance.get();
}

NavigationController* NavigationController::Of(const engine::Component& screen) {
  if (auto* own = screen.GetComponentInParent<NavigationController>()) return own;
  return Current();
}

void NavigationController::Awake() {
  _instance = this;
  Scene* scene = gameObject().scene();
  if (!NavigationManager::LastScene() && scene && scene != &SceneManager::PersistentScene()) {
    // The first scene of the run enters itself, by its own name, as the base of the history.
    NavigationManager::InsertIntoHistory(0, scene->name());
  }
  // Read after the insert above, so the first scene finds its own entry here.
  CurrentScene = NavigationManager::LastScene();
  PreviousScene = NavigationManager::PreviousScene();
}

void NavigationController::Start() {
  PrepareForTransitionIn();
  // With autoTransitionIn off, the screen stays in its prepared state until StartTransitionIn is
  // called.
  if (autoTransitionIn) StartCoroutine(TransitionIn(delayAutoTransitionIn));
}

void NavigationController::OnEnable() {
  // Subscribed only while enabled, so a disabled controller does not react to pops.
  NavigationManager::OnPopScene.Subscribe(*this, &NavigationController::OnScenePopped);
}

void NavigationController::OnDisable() { NavigationManager::OnPopScene.Unsubscribe(*this); }

void NavigationController::OnScenePopped(const SceneInfoPtr&, const SceneInfoPtr& to) {
  // An overlay above this scene closed: this scene shows again.
  if (!to || to != CurrentScene) return;
  // The starting state is set before the one-frame wait, so the returning scene does not show bare
  // for that frame.
  PrepareForTransitionIn();
  StartCoroutine(TransitionIn(1));
}

// ---------------------------------------------------------------- forward and back

void NavigationController::NavigateForward(const std::string& sceneName, TransitionType transitionType,
                                           float transitionDuration, bool nextLevel, std::any inputData,
                                           CloseHandler onClose) {
  StartCoroutine(ForwardRoutine(sceneName, transitionType, transitionDuration, nextLevel, std::move(inputData),
                                std::move(onClose)));
}

void NavigationController::NavigateForward(const std::string& sceneName, TransitionType transitionType, bool nextLevel,
                                           std::any inputData, CloseHandler onClose) {
  NavigateForward(sceneName, transitionType, defaultTransitionDuration, nextLevel, std::move(inputData),
                  std::move(onClose));
}

void NavigationController::NavigateForward(const std::string& sceneName, float transitionDuration, bool nextLevel,
                                           std::any inputData, CloseHandler onClose) {
  NavigateForward(sceneName, defaultTransitionType, transitionDuration, nextLevel, std::move(inputData),
                  std::move(onClose));
}

void NavigationController::NavigateForward(const std::string& sceneName, bool nextLevel, std::any inputData,
                                           CloseHandler onClose) {
  NavigateForward(sceneName, defaultTransitionType, defaultTransitionDuration, nextLevel, std::move(inputData),
                  std::move(onClose));
}

void NavigationController::NavigateBack(TransitionType transitionType, float transitionDuration, SceneInfoPtr toScene,
                                        int toLevel, SceneResult sceneResult) {
  StartCoroutine(BackRoutine(transitionType, transitionDuration, std::move(toScene), toLevel, std::move(sceneResult)));
}

void NavigationController::NavigateBack(TransitionType transitionType, SceneInfoPtr toScene, int toLevel,
                                        SceneResult sceneResult) {
  NavigateBack(transitionType, defaultTransitionDuration, std::move(toScene), toLevel, std::move(sceneResult));
}

void NavigationController::NavigateBack(float transitionDuration, SceneInfoPtr toScene, int toLevel,
                                        SceneResult sceneResult) {
  NavigateBack(defaultTransitionType, transitionDuration, std::move(toScene), toLevel, std::move(sceneResult));
}

void NavigationController::NavigateBack(SceneInfoPtr toScene, int toLevel, SceneResult sceneResult) {
  NavigateBack(defaultTransitionType, defaultTransitionDuration, std::move(toScene), toLevel, std::move(sceneResult));
}

// Takes its arguments by value: the coroutine can outlive the NavigateForward call, and a
// reference to the caller's string could dangle after the first wait.
Routine NavigationController::ForwardRoutine(std::string sceneName, TransitionType transitionType,
                                             float transitionDuration, bool nextLevel, std::any inputData,
                                             CloseHandler onClose) {
  co_await TransitionOut(transitionType, transitionDuration);
  NavigationManager::PushScene(sceneName, nextLevel, std::move(inputData), std::move(onClose));
}

Routine NavigationController::BackRoutine(TransitionType transitionType, float transitionDuration, SceneInfoPtr toScene,
                                          int toLevel, SceneResult sceneResult) {
  // The pop waits for the outgoing animation, which would otherwise be cut short by the scene
  // going away.
  co_await TransitionOut(transitionType, transitionDuration);
  NavigationManager::PopScene(toScene, toLevel, std::move(sceneResult));
}

// ---------------------------------------------------------------- transitions

Routine NavigationController::CaptureScreen() {
  // At the end of the frame everything has been drawn, so the capture holds a finished picture.
  co_await WaitForEndOfFrame();
  int width = Screen::width();
  int height = Screen::height();
  if (width <= 0 || height <= 0) {
    const Vector2 ref = Screen::referenceSize();
    width = static_cast<int>(ref.x);
    height = static_cast<int>(ref.y);
  }
  // One texture is reused across captures; its size is set anew each time because the window may
  // have changed.
  if (!_screenshotTexture) _screenshotTexture = Texture::RenderTarget(width, height);
  _screenshotTexture->width = width;
  _screenshotTexture->height = height;
  EngineCore* core = EngineCore::Current();
  RenderBackend* renderer = core ? core->renderer() : nullptr;
  if (!renderer || !renderer->CaptureInto(*_screenshotTexture)) {
    // A stale or empty picture would flash over the next screen: no crossfade instead.
    Debug::LogWarning("NavigationController: the screen could not be captured; no crossfade");
    // Overrides what TransitionOut stored, so both incoming steps take their None branch.
    _transitionType = TransitionType::None;
  }
}

Routine NavigationController::TransitionOut(TransitionType transitionType, float transitionDuration) {
  // Stored before the switch because CaptureScreen may reset the type to None.
  _transitionType = transitionType;
  _transitionDuration = transitionDuration;
  switch (transitionType) {
    case TransitionType::None:
      break;
    case TransitionType::Crossfade:
      co_await CaptureScreen();
      break;
    case TransitionType::ThroughSharedBackground:
      if (Image* image = sharedBackgroundImage.get()) {
        image->gameObject().SetActive(true);
        image->SetEnabled(true);
        // Each direction gets half the time: a 0.4 s transition spends 0.2 s covering the screen
        // here and 0.2 s uncovering it in TransitionIn.
        co_await DOFade(*image, 1, transitionDuration * 0.5f).SetEase(Ease::InOutQuad);
      }
      break;
    case TransitionType::WindowFromScale: {
      // Both tweens are inserted at time 0, so the fade and the shrink run together and take
      // transitionDuration in total, not twice that.
      Sequence sequence = DOTween::Sequence();
      if (CanvasGroup* group = windowBackgroundGroup.get())
        sequence.Insert(0, DOFade(*group, 0, transitionDuration).SetEase(Ease::Linear));
      if (RectTransform* root = windowRootTransform.get())
        sequence.Insert(0, DOScale(*root, Vector3(0, 0, 0), transitionDuration).SetEase(Ease::InQuad));
      co_await sequence;
      break;
    }
  }
}

// Puts the scene in the state its incoming animation starts from. It must run before TransitionIn,
// whose tweens name only their end values.
void NavigationController::PrepareForTransitionIn() {
  switch (_transitionType) {
    case TransitionType::Crossfade:
      if (Image* image = crossfadeImage.get()) {
        image->gameObject().SetActive(true);
        image->SetEnabled(true);
        // White leaves the picture untinted, and full alpha undoes the fade to 0 of an earlier
        // transition.
        image->color = Color(1, 1, 1, 1);
        image->sprite = _screenshotTexture ? Sprite::Create(_screenshotTexture, "navigation screenshot") : nullptr;
      }
      break;
    case TransitionType::ThroughSharedBackground:
      if (Image* image = sharedBackgroundImage.get()) {
        image->gameObject().SetActive(true);
        image->SetEnabled(true);
        // Only the alpha is touched; the background keeps its own colour.
        image->color.a = 1;
      }
      break;
    case TransitionType::WindowFromScale:
      if (CanvasGroup* group = windowBackgroundGroup.get()) group->alpha = 0;
      // Not quite zero: a zero scale cannot be inverted for picking and layout.
      if (RectTransform* root = windowRootTransform.get()) root->localScale = Vector3(0.001f, 0.001f, 0.001f);
      break;
    case TransitionType::None:
      break;
  }
}

void NavigationController::StartTransitionIn(int delayInFrames) { StartCoroutine(TransitionIn(delayInFrames)); }

Routine NavigationController::TransitionIn(int delayInFrames) {
  if (delayInFrames > 0) co_await WaitFrames(delayInFrames);
  switch (_transitionType) {
    case TransitionType::Crossfade:
      if (Image* image = crossfadeImage.get()) {
        // The image may be destroyed during the fade; the Ref tells, where the raw pointer would
        // dangle.
        Ref<Image> keep(image);
        co_await DOFade(*image, 0, _transitionDuration);
        if (keep) keep->SetEnabled(false);
      }
      break;
    case TransitionType::ThroughSharedBackground:
      if (Image* image = sharedBackgroundImage.get()) {
        Ref<Image> keep(image);
        co_await DOFade(*image, 0, _transitionDuration * 0.5f);
        if (keep) keep->SetEnabled(false);
      }
      break;
    case TransitionType::WindowFromScale: {
      // The reverse of the outgoing pair: alpha goes from 0 to 1 while the scale grows from 0.001
      // to 1.
      Sequence sequence = DOTween::Sequence();
      if (CanvasGroup* group = windowBackgroundGroup.get())
        sequence.Insert(0, DOFade(*group, 1, _transitionDuration).SetEase(Ease::Linear));
      if (RectTransform* root = windowRootTransform.get())
        sequence.Insert(0, DOScale(*root, Vector3(1, 1, 1), _transitionDuration).SetEase(Ease::OutQuad));
      co_await sequence;
      break;
    }
    case TransitionType::None:
      break;
  }
  // The transition is used up: another StartTransitionIn without a new TransitionOut animates
  // nothing.
  _transitionType = TransitionType::None;
}

}  // namespace ZelboHelpers
