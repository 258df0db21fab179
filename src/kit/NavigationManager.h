#pragma once
// The process-wide navigation history and its two operations. A push records a scene and
// loads it alone or on top; a pop goes back to an earlier entry, unloading the overlays
// above it and reloading what it covered. The history is never cleared; a screen loaded
// alone outside it trims the overlays above its base entry.

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "kit/SceneInfo.h"
#include "platform/engine.h"

namespace ZelboHelpers {

class NavigationManager {
 public:
  // (fromScene, toScene). fromScene is none for the very first push.
  static inline engine::Event<SceneInfoPtr, SceneInfoPtr> OnPushScene;
  static inline engine::Event<SceneInfoPtr, SceneInfoPtr> OnPopScene;

  static SceneInfoPtr LastScene();
  static SceneInfoPtr PreviousScene();
  static SceneInfoPtr FindLastScene(const std::string& sceneName);
  static std::vector<SceneInfoPtr> GetHistory();  // a copy, oldest first

  // Loads nothing. Level 0 at index 0, else the level before it (+1 with nextLevel). An index
  // below 0 or above the count is a logged error naming "index": nothing changes and the
  // answer is none.
  static SceneInfoPtr InsertIntoHistory(int index, const std::string& sceneName, bool nextLevel = false,
                                        std::any inputData = {}, CloseHandler onClose = {});
  static void RemoveFromHistory(const SceneInfoPtr& sceneInfo);
  // Drops every entry above the latest base entry, closing each with no result. Runs by
  // itself whenever a scene is loaded alone, so a base screen loaded directly (outside the
  // history) leaves no overlay entry behind, and then names that screen as the base.
  static void TrimToBase();
  // The latest base entry becomes `path` (a base screen loaded alone, outside the history),
  // the replaced one closing with no result.
  static void NameBase(const std::string& path);
  // Starts watching the engine's loads for the above (once per engine; done by itself).
  static void WatchDirectLoads();

  // A scene the loader does not know is a logged error: nothing is recorded or loaded.
  static void PushScene(const std::string& sceneName, bool nextLevel = false, std::any inputData = {},
                        CloseHandler onClose = {});
  static std::optional<engine::AsyncOperation> PushSceneAsync(const std::string& sceneName, bool nextLevel = false,
                                                              std::any inputData = {}, CloseHandler onClose = {});
  // Without arguments closes the topmost entry; with toLevel returns to the latest entry of
  // that level; with toScene to that entry. No target (or fewer than two entries): nothing
  // changes and no onClose runs.
  static void PopScene(const SceneInfoPtr& toScene = nullptr, int toLevel = -1, SceneResult sceneResult = {});
  static std::optional<engine::AsyncOperation> PopSceneAsync(const SceneInfoPtr& toScene = nullptr, int toLevel = -1,
                                                             SceneResult sceneResult = {});

  // Empties the history and drops the push and pop handlers: a fresh run (tests).
  static void ResetProcessState();

 private:
  static std::vector<SceneInfoPtr>& _history();
  static std::optional<engine::AsyncOperation> _PushScene(bool async, const std::string& sceneName, bool nextLevel,
                                                          std::any inputData, CloseHandler onClose);
  static std::optional<engine::AsyncOperation> _PopScene(bool async, const SceneInfoPtr& toScene, int toLevel,
                                                         SceneResult sceneResult);
};

}  // namespace ZelboHelpers
