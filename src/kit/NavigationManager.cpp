#include "kit/NavigationManager.h"

#include <algorithm>

using namespace engine;

namespace ZelboHelpers {

namespace {

// Entries may name a scene by its bare name (the first scene enters itself that way); the
// loader wants the registered path.
std::string LoadablePath(const std::string& name) {
  if (SceneRegistry::Has(name)) return name;
  for (const std::string& path : SceneRegistry::Paths()) {
    const auto slash = path.rfind('/');
    if (slash != std::string::npos && path.compare(slash + 1, std::string::npos, name) == 0) return path;
  }
  return name;  // unknown: the loader logs it and nothing changes
}

// The scenes this manager itself asked to load alone and that have not arrived yet: any
// other scene loaded alone came from outside the history.
std::vector<std::string>& PendingAlone() {
  static std::vector<std::string> pending;
  return pending;
}

AsyncOperation Load(const std::string& name, LoadSceneMode mode) {
  const std::string path = LoadablePath(name);
  if (mode == LoadSceneMode::Single) {
    NavigationManager::WatchDirectLoads();
    PendingAlone().push_back(path);
  }
  return SceneManager::LoadScene(path, mode);
}
AsyncOperation Unload(const std::string& name) { return SceneManager::UnloadSceneAsync(name); }

// Watches the engine's scene loads for the life of the engine: it lives in the persistent
// scene, so a new engine (a new run, a new test) gets a new one.
Ref<GameObject>& LoadWatcher() {
  static Ref<GameObject> watcher;
  return watcher;
}

}  // namespace

void NavigationManager::WatchDirectLoads() {
  if (LoadWatcher() || !EngineCore::Current()) return;
  GameObject& obj = SceneManager::PersistentScene().CreateObject("navigationHistoryWatcher");
  LoadWatcher() = &obj;
  PendingAlone().clear();  // a new engine: nothing asked of the old one arrives here
  SceneManager::sceneLoaded().Subscribe(obj, [](Scene& scene, LoadSceneMode mode) {
    if (mode != LoadSceneMode::Single) return;
    auto& pending = PendingAlone();
    if (auto it = std::find(pending.begin(), pending.end(), scene.path()); it != pending.end()) {
      pending.erase(it);
      return;
    }
    TrimToBase();
    NameBase(scene.path());
  });
}

// The base screen loaded alone is the one on screen now: a later step back returns to it,
// not to the base screen it replaced.
void NavigationManager::NameBase(const std::string& path) {
  auto& h = _history();
  for (int i = static_cast<int>(h.size()) - 1; i >= 0; --i) {
    if (h[i]->level != 0) continue;
    if (h[i]->name == path || LoadablePath(h[i]->name) == path) return;
    const SceneInfoPtr gone = h[i];
    h[i] = std::make_shared<SceneInfo>(path, std::any{}, CloseHandler{}, 0);
    Debug::Log("NavigationManager: '" + gone->name + "' was replaced by '" + path + "', loaded alone");
    if (gone->onClose) gone->onClose(SceneResult{});
    return;
  }
}

void NavigationManager::TrimToBase() {
  auto& h = _history();
  int base = -1;
  for (int i = static_cast<int>(h.size()) - 1; i >= 0; --i) {
    if (h[i]->level == 0) {
      base = i;
      break;
    }
  }
  if (base < 0 || base + 1 == static_cast<int>(h.size())) return;
  // A base screen loaded alone, outside the history, has replaced every overlay: their
  // entries go, newest first, and each closes with no result.
  std::vector<SceneInfoPtr> gone(h.begin() + base + 1, h.end());
  h.erase(h.begin() + base + 1, h.end());
  for (auto it = gone.rbegin(); it != gone.rend(); ++it) {
    Debug::Log("NavigationManager: '" + (*it)->name + "' was closed by a screen loaded alone");
    if ((*it)->onClose) (*it)->onClose(SceneResult{});
  }
}

void NavigationManager::ResetProcessState() {
  _history().clear();
  PendingAlone().clear();
  OnPushScene.Clear();
  OnPopScene.Clear();
}

std::vector<SceneInfoPtr>& NavigationManager::_history() {
  static std::vector<SceneInfoPtr> history;
  return history;
}

SceneInfoPtr NavigationManager::LastScene() {
  const auto& h = _history();
  return h.empty() ? nullptr : h.back();
}

SceneInfoPtr NavigationManager::PreviousScene() {
  const auto& h = _history();
  return h.size() < 2 ? nullptr : h[h.size() - 2];
}

SceneInfoPtr NavigationManager::FindLastScene(const std::string& sceneName) {
  const auto& h = _history();
  for (auto it = h.rbegin(); it != h.rend(); ++it)
    if ((*it)->name == sceneName) return *it;
  return nullptr;
}

std::vector<SceneInfoPtr> NavigationManager::GetHistory() { return _history(); }

SceneInfoPtr NavigationManager::InsertIntoHistory(int index, const std::string& sceneName, bool nextLevel,
                                                  std::any inputData, CloseHandler onClose) {
  auto& h = _history();
  if (index < 0 || index > static_cast<int>(h.size())) {
    Debug::LogError("NavigationManager.InsertIntoHistory: index " + std::to_string(index) +
                    " is out of range (0.." + std::to_string(h.size()) + "); parameter name: index");
    return nullptr;
  }
  const int level = index == 0 ? 0 : h[index - 1]->level + (nextLevel ? 1 : 0);
  WatchDirectLoads();  // a screen loaded alone later replaces what this entry stands for
  auto info = std::make_shared<SceneInfo>(sceneName, std::move(inputData), std::move(onClose), level);
  h.insert(h.begin() + index, info);
  return info;
}

void NavigationManager::RemoveFromHistory(const SceneInfoPtr& sceneInfo) {
  auto& h = _history();
  auto it = std::find(h.begin(), h.end(), sceneInfo);
  if (it != h.end()) h.erase(it);
}

void NavigationManager::PushScene(const std::string& sceneName, bool nextLevel, std::any inputData,
                                  CloseHandler onClose) {
  _PushScene(false, sceneName, nextLevel, std::move(inputData), std::move(onClose));
}

std::optional<AsyncOperation> NavigationManager::PushSceneAsync(const std::string& sceneName, bool nextLevel,
                                                                std::any inputData, CloseHandler onClose) {
  return _PushScene(true, sceneName, nextLevel, std::move(inputData), std::move(onClose));
}

void NavigationManager::PopScene(const SceneInfoPtr& toScene, int toLevel, SceneResult sceneResult) {
  _PopScene(false, toScene, toLevel, std::move(sceneResult));
}

std::optional<AsyncOperation> NavigationManager::PopSceneAsync(const SceneInfoPtr& toScene, int toLevel,
                                                               SceneResult sceneResult) {
  return _PopScene(true, toScene, toLevel, std::move(sceneResult));
}

std::optional<AsyncOperation> NavigationManager::_PushScene(bool async, const std::string& sceneName, bool nextLevel,
                                                            std::any inputData, CloseHandler onClose) {
  if (!SceneRegistry::Has(LoadablePath(sceneName))) {
    // Recording it would leave an entry that the next back press silently spends.
    Debug::LogError("NavigationManager: scene '" + sceneName + "' is not in the scene table; not opened");
    return std::nullopt;
  }
  SceneInfoPtr from = LastScene();
  SceneInfoPtr to = InsertIntoHistory(static_cast<int>(_history().size()), sceneName, nextLevel, std::move(inputData),
                                      std::move(onClose));
  OnPushScene.Invoke(from, to);

  LoadSceneMode mode = LoadSceneMode::Additive;
  if (!from) {
    mode = LoadSceneMode::Single;
  } else if (to->level != from->level) {
    mode = LoadSceneMode::Additive;
  } else if (to->level == 0) {
    mode = LoadSceneMode::Single;
  } else {
    // Same overlay level: the new one takes the old one's place; the old entry stays in the
    // history so a pop brings it back.
    Unload(from->name);
  }
  AsyncOperation op = Load(to->name, mode);
  if (async) return op;
  return std::nullopt;
}

std::optional<AsyncOperation> NavigationManager::_PopScene(bool async, const SceneInfoPtr& toScene, int toLevel,
                                                           SceneResult sceneResult) {
  SceneInfoPtr from = LastScene();
  if (!from) return std::nullopt;
  auto& h = _history();

  // What is shown at each layer now: the latest entry of each level.
  std::vector<SceneInfoPtr> loadedLayers(static_cast<std::size_t>(from->level) + 1);
  for (int i = 0; i <= from->level; ++i) {
    for (auto it = h.rbegin(); it != h.rend(); ++it) {
      if ((*it)->level == i) {
        loadedLayers[i] = *it;
        break;
      }
    }
  }
  if (h.size() < 2) return std::nullopt;

  int target = -1;
  for (int i = static_cast<int>(h.size()) - 2; i >= 0; --i) {
    const bool sceneMatches = !toScene || h[i] == toScene;
    const bool levelMatches = toLevel < 0 || h[i]->level == toLevel;
    if (sceneMatches && levelMatches) {
      target = i;
      break;
    }
  }
  if (target < 0) return std::nullopt;

  h.erase(h.begin() + target + 1, h.end());
  SceneInfoPtr to = h.back();
  OnPopScene.Invoke(from, to);
  if (from->onClose) from->onClose(sceneResult);

  std::optional<AsyncOperation> result;
  for (int i = from->level; i >= 1; --i) {
    const SceneInfoPtr& s = loadedLayers[i];
    if (!s) continue;
    if (s->level > to->level) {
      AsyncOperation op = Unload(s->name);
      if (async) result = op;
    } else if (s != to && s->level == to->level) {
      Unload(s->name);
      AsyncOperation op = Load(to->name, LoadSceneMode::Additive);
      if (async) result = op;
    }
  }
  if (to->level == 0 && to != loadedLayers[0]) {
    AsyncOperation op = Load(to->name, LoadSceneMode::Single);
    if (async) return op;
    return std::nullopt;
  }
  return result;
}

}  // namespace ZelboHelpers
