/*
 * Builds, searches and tears down trees of objects, and carries out scene loads and unloads from a
 * queue. LoadScene and UnloadSceneAsync only append a request with a shared state;
 * ProcessSceneRequests later takes the whole queue, runs the registered builder or UnloadScene for
 * each request, then marks the state done and calls its callbacks. Through that shared state the
 * caller's AsyncOperation learns the result.
 */
#include <algorithm>
#include <map>

#include "platform/engine/context.h"
#include "platform/engine/debug.h"
#include "platform/engine/scene.h"

namespace engine {

using detail::Ctx;

// ---------------------------------------------------------------- Scene

Scene::Scene(std::string path) : path_(std::move(path)) {}

Scene::~Scene() {
  // Objects go root by root; each one's destructor takes its children.
  while (!roots_.empty()) roots_.pop_back();
}

std::string Scene::name() const {
  const auto slash = path_.rfind('/');
  return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

GameObject& Scene::CreateObject(const std::string& name, RectTransform* parent) {
  // A parent decides the scene: the new object joins the parent's scene even when this is called
  // on another one.
  Scene* home = parent ? parent->gameObject().scene() : this;
  std::unique_ptr<GameObject> obj(new GameObject(home, name));
  GameObject& ref = *obj;
  if (parent) {
    ref.transform().parent_ = parent;
    parent->AddChild(&ref.transform());
    ref.RefreshActiveInHierarchy();
    parent->gameObject().owned_.push_back(std::move(obj));
  } else {
    roots_.push_back(std::move(obj));
  }
  detail::StructureChanged();
  return ref;
}

GameObject* Scene::FindByPath(const std::string& path) const {
  const auto slash = path.find('/');
  const std::string head = path.substr(0, slash);
  for (const auto& r : roots_) {
    // Root names may repeat, so a root whose subtree lacks the rest of the path does not end the
    // search. For "A/B/C" each root named "A" is asked for "B/C" in turn.
    if (r->name != head) continue;
    if (slash == std::string::npos) return r.get();
    if (GameObject* g = r->Find(path.substr(slash + 1))) return g;
  }
  return nullptr;
}

// Hands ownership to the caller without destroying the object; null when it is not a root of this
// scene.
std::unique_ptr<GameObject> Scene::DetachRoot(GameObject* obj) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == obj; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<GameObject> out = std::move(*it);
  it = roots_.erase(it);
  detail::StructureChanged();
  // The roots after it move up a place.
  for (; it != roots_.end(); ++it) (*it)->transform().placedAt_ = detail::StructureVersion();
  return out;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> obj, int index) {
  // -1 and anything past the end mean "append". With three roots, index 1 inserts before the
  // second, while 7 becomes 3.
  if (index < 0 || index >= static_cast<int>(roots_.size())) index = static_cast<int>(roots_.size());
  roots_.insert(roots_.begin() + index, std::move(obj));
  detail::StructureChanged();
  // It and the roots after it have new places.
  for (auto it = roots_.begin() + index; it != roots_.end(); ++it) (*it)->transform().placedAt_ = detail::StructureVersion();
}

void EngineAccess::DestroyScene(Scene& s) {
  // Every object ends its life (OnDisable, OnDestroy) before any memory goes.
  std::vector<GameObject*> roots;
  // The loop below walks copied pointers, so it does not depend on roots_ keeping its shape while
  // DestroyNow runs.
  for (auto& r : s.roots_) roots.push_back(r.get());
  for (GameObject* r : roots) DestroyNow(*r);
  s.roots_.clear();
  detail::StructureChanged();
  s.loaded_ = false;
}

// ---------------------------------------------------------------- AsyncOperation

void AsyncOperation::OnCompleted(std::function<void()> fn) {
  // A late subscriber is called inside this very call, not on a later frame.
  if (state_->done) fn();
  else state_->completed.push_back(std::move(fn));
}

// ---------------------------------------------------------------- registry

namespace {
std::map<std::string, SceneRegistry::Builder>& Registry() {
  // Built on first use, so registering from another file's static initialiser works whatever the
  // initialisation order.
  static std::map<std::string, SceneRegistry::Builder> r;
  return r;
}
}  // namespace

void SceneRegistry::Register(const std::string& path, Builder builder) { Registry()[path] = std::move(builder); }
bool SceneRegistry::Has(const std::string& path) { return Registry().count(path) > 0; }
// The pointer leads into the map's node: it survives other registrations but not Clear().
const SceneRegistry::Builder* SceneRegistry::Find(const std::string& path) {
  auto it = Registry().find(path);
  return it == Registry().end() ? nullptr : &it->second;
}
std::vector<std::string> SceneRegistry::Paths() {
  std::vector<std::string> out;
  for (auto& [p, b] : Registry()) out.push_back(p);
  return out;
}
void SceneRegistry::Clear() { Registry().clear(); }

// ---------------------------------------------------------------- SceneManager

namespace {
// An answer that is complete from the start, for requests that are never queued.
std::shared_ptr<AsyncOperation::State> Finished(bool failed) {
  auto s = std::make_shared<AsyncOperation::State>();
  s->done = true;
  s->failed = failed;
  return s;
}
}  // namespace

AsyncOperation SceneManager::LoadScene(const std::string& path, LoadSceneMode mode) {
  auto* ctx = Ctx();
  if (!ctx) return AsyncOperation(Finished(true));
  if (!SceneRegistry::Has(path)) {
    Debug::LogError("scene '" + path + "' is not in the scene table");
    return AsyncOperation(Finished(true));
  }
  auto state = std::make_shared<AsyncOperation::State>();
  ctx->sceneRequests.push_back({true, path, mode, state});
  return AsyncOperation(state);
}

AsyncOperation SceneManager::UnloadSceneAsync(const std::string& path) {
  auto* ctx = Ctx();
  if (!ctx) return AsyncOperation(Finished(true));
  auto state = std::make_shared<AsyncOperation::State>();
  // Whether the scene is loaded is checked only when the request runs, so a load queued just
  // before it can still be matched. The mode is not read for unloads.
  ctx->sceneRequests.push_back({false, path, LoadSceneMode::Additive, state});
  return AsyncOperation(state);
}

std::vector<Scene*> SceneManager::LoadedScenes() {
  std::vector<Scene*> out;
  if (auto* ctx = Ctx())
    for (auto& s : ctx->scenes) out.push_back(s.get());
  return out;
}

Scene* SceneManager::GetSceneByPath(const std::string& path) {
  auto* ctx = Ctx();
  if (!ctx) return nullptr;
  // Full paths are tried over all scenes first. With "A/Menu" and "Menu" both loaded, "Menu" finds
  // the second, whatever the load order.
  for (auto& s : ctx->scenes)
    if (s->path() == path) return s.get();
  for (auto& s : ctx->scenes)
    if (s->name() == path) return s.get();
  return nullptr;
}

Scene* SceneManager::GetActiveScene() {
  auto* ctx = Ctx();
  return ctx ? ctx->active : nullptr;
}

Scene& SceneManager::PersistentScene() { return *Ctx()->persistent; }

Event<Scene&, LoadSceneMode>& SceneManager::sceneLoaded() { return Ctx()->sceneLoaded; }
Event<Scene&>& SceneManager::sceneUnloaded() { return Ctx()->sceneUnloaded; }

void EngineAccess::UnloadScene(EngineCore::Impl& ctx, Scene* scene) {
  auto it = std::find_if(ctx.scenes.begin(), ctx.scenes.end(), [&](auto& p) { return p.get() == scene; });
  if (it == ctx.scenes.end()) return;
  EngineAccess::DestroyScene(*scene);
  // Keeps the Scene itself alive, already emptied and out of the list, until the listeners of
  // sceneUnloaded have run.
  std::unique_ptr<Scene> gone = std::move(*it);
  ctx.scenes.erase(it);
  detail::StructureChanged();
  ctx.orderStale = true;  // the scenes after it move up a place
  // The most recently added scene that remains takes over as active.
  if (ctx.active == scene) ctx.active = ctx.scenes.empty() ? nullptr : ctx.scenes.back().get();
  ctx.sceneUnloaded.Invoke(*gone);
}

// Carries out the loads and unloads asked for this frame, in the order asked.
void EngineAccess::ProcessSceneRequests(EngineCore::Impl& ctx) {
  std::vector<EngineCore::Impl::SceneRequest> requests;
  // Requests made by builders, listeners or callbacks below land in the emptied queue and wait for
  // the next call, so the loop never walks a vector that grows.
  requests.swap(ctx.sceneRequests);
  for (auto& req : requests) {
    if (!req.load) {
      Scene* s = SceneManager::GetSceneByPath(req.path);
      if (!s) {
        Debug::LogWarning("unload of scene '" + req.path + "' that is not loaded");
        req.op->failed = true;
      } else {
        UnloadScene(ctx, s);
      }
    } else {
      const SceneRegistry::Builder* builder = SceneRegistry::Find(req.path);
      if (!builder) {  // unregistered since the request
        Debug::LogError("scene '" + req.path + "' is not in the scene table");
        req.op->failed = true;
      } else {
        if (req.mode == LoadSceneMode::Single)
          while (!ctx.scenes.empty()) UnloadScene(ctx, ctx.scenes.back().get());
        // Listed before it is built, so the builder can already find it through SceneManager,
        // though isLoaded() is still false.
        ctx.scenes.push_back(std::make_unique<Scene>(req.path));
        detail::StructureChanged();
        Scene& scene = *ctx.scenes.back();
        if (req.mode == LoadSceneMode::Single || !ctx.active) ctx.active = &scene;
        {
          BuildScope scope;
          (*builder)(scene);
        }
        scene.loaded_ = true;
        ctx.sceneLoaded.Invoke(scene, req.mode);
      }
    }
    // Failed requests are done too, so callbacks run either way and must ask Failed() to tell.
    // Setting done first means a callback that subscribes again is called at once.
    req.op->done = true;
    auto callbacks = std::move(req.op->completed);
    for (auto& fn : callbacks) fn();
  }
}

}  // namespace engine
