#pragma once
// One per scene: wraps push and pop in a transition out of the leaving scene and a
// transition into the arriving one. The latest controller created is Current; any code can
// navigate through it.

#include <any>
#include <memory>
#include <string>

#include "kit/NavigationManager.h"
#include "kit/SceneInfo.h"
#include "platform/engine.h"
#include "platform/tween.h"

namespace ZelboHelpers {

class NavigationController : public engine::Component {
 public:
  enum class TransitionType { None = 0, Crossfade = 1, ThroughSharedBackground = 2, WindowFromScale = 3 };

  // Settings that come with the scene.
  bool autoTransitionIn = true;
  int delayAutoTransitionIn = 1;                       // frames
  engine::Ref<engine::Image> crossfadeImage;           // carries the screenshot
  engine::Ref<engine::Image> sharedBackgroundImage;    // opaque, faded in and out
  engine::Ref<engine::CanvasGroup> windowBackgroundGroup;  // may be absent
  engine::Ref<engine::RectTransform> windowRootTransform;  // may be absent

  // The history's last entry when this controller was created, and the one before it.
  SceneInfoPtr CurrentScene;
  SceneInfoPtr PreviousScene;

  // The current controller. With none alive, an object "navigationController" is made in the
  // active scene with a controller on it, and that one is returned. None only when the
  // engine is not running.
  static NavigationController* Current();
  // The controller of the scene `screen` stands in; Current when that scene has none.
  static NavigationController* Of(const engine::Component& screen);

  static inline float defaultTransitionDuration = 0.3f;
  static inline TransitionType defaultTransitionType = TransitionType::None;

  // Each launches its routine on this controller and returns at once.
  void NavigateForward(const std::string& sceneName, TransitionType transitionType, float transitionDuration,
                       bool nextLevel = false, std::any inputData = {}, CloseHandler onClose = {});
  void NavigateForward(const std::string& sceneName, TransitionType transitionType, bool nextLevel = false,
                       std::any inputData = {}, CloseHandler onClose = {});
  void NavigateForward(const std::string& sceneName, float transitionDuration, bool nextLevel = false,
                       std::any inputData = {}, CloseHandler onClose = {});
  void NavigateForward(const std::string& sceneName, bool nextLevel = false, std::any inputData = {},
                       CloseHandler onClose = {});

  void NavigateBack(TransitionType transitionType, float transitionDuration, SceneInfoPtr toScene = nullptr,
                    int toLevel = -1, SceneResult sceneResult = {});
  void NavigateBack(TransitionType transitionType, SceneInfoPtr toScene = nullptr, int toLevel = -1,
                    SceneResult sceneResult = {});
  void NavigateBack(float transitionDuration, SceneInfoPtr toScene = nullptr, int toLevel = -1,
                    SceneResult sceneResult = {});
  void NavigateBack(SceneInfoPtr toScene = nullptr, int toLevel = -1, SceneResult sceneResult = {});

  void StartTransitionIn(int delayInFrames = 1);
  // Public for callers that want to wait on them.
  engine::Routine TransitionOut(TransitionType transitionType, float transitionDuration);
  engine::Routine TransitionIn(int delayInFrames = 1);
  void PrepareForTransitionIn();

  // The transition carried across the scene change.
  static TransitionType transitionType() { return _transitionType; }
  static float transitionDuration() { return _transitionDuration; }
  static const std::shared_ptr<engine::Texture>& screenshotTexture() { return _screenshotTexture; }
  // No transition in progress and no captured texture: a fresh run (tests).
  static void ResetProcessState() {
    defaultTransitionDuration = 0.3f;
    defaultTransitionType = TransitionType::None;
    _transitionType = TransitionType::None;
    _transitionDuration = 0;
    _screenshotTexture.reset();
  }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine ForwardRoutine(std::string sceneName, TransitionType transitionType, float transitionDuration,
                                 bool nextLevel, std::any inputData, CloseHandler onClose);
  engine::Routine BackRoutine(TransitionType transitionType, float transitionDuration, SceneInfoPtr toScene,
                              int toLevel, SceneResult sceneResult);
  engine::Routine CaptureScreen();
  void OnScenePopped(const SceneInfoPtr& from, const SceneInfoPtr& to);

  static inline engine::Ref<NavigationController> _instance;
  static inline TransitionType _transitionType = TransitionType::None;
  static inline float _transitionDuration = 0;
  // One texture for every crossfade of the run, resized to the screen on each capture.
  static inline std::shared_ptr<engine::Texture> _screenshotTexture;
};

}  // namespace ZelboHelpers
