#pragma once
// Scenes own their root objects. The registry maps scene paths to builders; the scene
// manager loads them alone or on top and unloads them, always at the frame's end.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/object.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string path);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& path() const { return path_; }
  // The last segment of the path ("03 Game Module/TwoPlayerPortrait" -> "TwoPlayerPortrait").
  std::string name() const;
  bool isLoaded() const { return loaded_; }

  GameObject& CreateObject(const std::string& name, RectTransform* parent = nullptr);
  const std::vector<std::unique_ptr<GameObject>>& rootObjects() const { return roots_; }

  template <class T> T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& r : roots_)
      if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& r : roots_) {
      auto part = r->GetComponentsInChildren<T>(includeInactive);
      out.insert(out.end(), part.begin(), part.end());
    }
    return out;
  }
  GameObject* FindByPath(const std::string& path) const;

 private:
  friend class GameObject;
  friend class RectTransform;
  friend class Object;
  friend class SceneManager;
  friend struct EngineAccess;
  std::unique_ptr<GameObject> DetachRoot(GameObject* obj);
  void AdoptRoot(std::unique_ptr<GameObject> obj, int index = -1);
  std::string path_;
  bool loaded_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

enum class LoadSceneMode { Single, Additive };

// The answer to a load or unload: done on a following frame.
class AsyncOperation {
 public:
  bool IsDone() const { return state_->done; }
  bool Failed() const { return state_->failed; }
  // Called once when done (at once if it already is).
  void OnCompleted(std::function<void()> fn);

  struct State {
    bool done = false;
    bool failed = false;
    std::vector<std::function<void()>> completed;
  };
  explicit AsyncOperation(std::shared_ptr<State> s) : state_(std::move(s)) {}

 private:
  std::shared_ptr<State> state_;
};

// Scene path -> builder, filled once at start-up from the game's scene table.
class SceneRegistry {
 public:
  using Builder = std::function<void(Scene&)>;
  static void Register(const std::string& path, Builder builder);
  static bool Has(const std::string& path);
  static const Builder* Find(const std::string& path);
  static std::vector<std::string> Paths();
  static void Clear();
};

class SceneManager {
 public:
  // Queues a load; it is carried out at the end of the current frame. Unknown paths are a
  // logged error and change nothing.
  static AsyncOperation LoadScene(const std::string& path, LoadSceneMode mode = LoadSceneMode::Single);
  static AsyncOperation LoadSceneAsync(const std::string& path, LoadSceneMode mode = LoadSceneMode::Single) {
    return LoadScene(path, mode);
  }
  static AsyncOperation UnloadSceneAsync(const std::string& path);

  // Loaded scenes in load order, the persistent one excluded.
  static std::vector<Scene*> LoadedScenes();
  static Scene* GetSceneByPath(const std::string& path);  // by full path or by name
  static bool IsLoaded(const std::string& path) { return GetSceneByPath(path) != nullptr; }
  static Scene* GetActiveScene();  // the last scene loaded alone (objects made at runtime go there)
  static Scene& PersistentScene();

  static Event<Scene&, LoadSceneMode>& sceneLoaded();
  static Event<Scene&>& sceneUnloaded();
};

// Finds the first component of a type in every loaded scene, persistent one included.
template <class T> T* FindObjectOfType(bool includeInactive = false) {
  for (Scene* s : SceneManager::LoadedScenes())
    if (T* t = s->FindObjectOfType<T>(includeInactive)) return t;
  return SceneManager::PersistentScene().FindObjectOfType<T>(includeInactive);
}

}  // namespace engine
