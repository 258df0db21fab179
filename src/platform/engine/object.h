#pragma once
// The object model: game objects with one RectTransform, owned components with a lifecycle,
// and weak handles that read as none once their object is destroyed.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/engine/life.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"

namespace engine {

class GameObject;
class Component;
class RectTransform;
class Scene;
struct EngineAccess;
using Transform = RectTransform;

// Base of everything the engine owns and handles point at.
class Object : public Lifetime {
 public:
  virtual ~Object() = default;
  std::string name;
  // Lifecycle state, readable by anyone: destroyed objects are gone from every handle.
  bool IsDestroyed() const { return !Alive(); }

  // Deferred: the object (and its children) or component goes at the end of the frame.
  static void Destroy(GameObject* obj, float delaySeconds = 0);
  static void Destroy(Component* component);
  static void DontDestroyOnLoad(GameObject* obj);

 protected:
  friend class GameObject;
  friend class Scene;
  friend struct EngineAccess;
  void MarkDestroyed() { EndLife(); }
};

// Weak handle. Holds no ownership; get() is nullptr once the object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* p) : ptr_(p), life_(p ? p->Token() : LifeToken{}) {}  // NOLINT
  Ref(T& p) : Ref(&p) {}                                       // NOLINT
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& o) : Ref(o.get()) {}  // NOLINT

  T* get() const { return (ptr_ && !life_.expired()) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { ptr_ = nullptr; life_.reset(); }

 private:
  T* ptr_ = nullptr;
  LifeToken life_;
};

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  RectTransform& transform() const;

  // An enabled component of an active object gets its per-frame calls.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;  // defined after GameObject

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Timed routines; they stop when the object is deactivated or the component destroyed.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(Coroutine c);
  void StopAllCoroutines();
  int RunningCoroutines() const;

  // Scheduling by name (scaled time): Invoke once after a delay, or repeatedly.
  void Invoke(const std::string& method, std::function<void()> fn, float delay);
  void InvokeRepeating(const std::string& method, std::function<void()> fn, float delay, float rate);
  void CancelInvoke(const std::string& method);
  void CancelInvoke();
  bool IsInvoking(const std::string& method) const;

  // Lifecycle. Awake: first time the object is active. OnEnable/OnDisable: with the
  // component's and object's activity. Start: once, before the first Update.
  // The per-frame ones that a component does not override mark it, so the frame loop stops
  // calling them: most components only need a few.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() { skipUpdate_ = true; }
  virtual void LateUpdate() { skipLateUpdate_ = true; }
  virtual void FixedUpdate() { skipFixedUpdate_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend struct EngineAccess;
  struct Invocation {
    std::string name;
    std::function<void()> fn;
    double due;
    float rate;  // < 0: once
  };
  struct Running {
    std::uint64_t id;
    Routine routine;
  };
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
  bool skipUpdate_ = false, skipLateUpdate_ = false, skipFixedUpdate_ = false;
  // The frame loop's bookkeeping: on its list of components with routines or invocations;
  // its slot in each of the engine's rosters (see EngineCore::Impl), or kUnlisted; the tree
  // version it was added at; and its place in the frame's order, a key in that order's store,
  // valid while framed_ is the order's version.
  static constexpr std::uint32_t kUnlisted = ~0u;
  bool ticking_ = false;
  std::uint32_t rosterSlot_[4] = {kUnlisted, kUnlisted, kUnlisted, kUnlisted};
  std::uint64_t born_ = 0;
  std::uint64_t framed_ = 0;
  std::uint32_t keyAt_ = 0, keyLength_ = 0;
  std::vector<Running> routines_;
  std::vector<Invocation> invocations_;
};

class GameObject : public Object {
 public:
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  RectTransform& transform() const { return *transform_; }
  Scene* scene() const { return scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  template <class T, class... A> T& AddComponent(A&&... args);
  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Runs now the Awake/OnEnable that a BuildScope holds back in this object's subtree.
  void EnsureAwake();

  // A descendant by slash-separated path of names ("Panel/Title"), or nullptr.
  GameObject* Find(const std::string& path) const;
  // The first active object with this name in any loaded scene, or nullptr.
  static GameObject* FindWithName(const std::string& name);

  std::string tag;

 private:
  friend class Scene;
  friend class RectTransform;
  friend class Component;
  friend class Object;
  friend struct EngineAccess;
  GameObject(Scene* scene, std::string name);
  Component& Attach(std::unique_ptr<Component> c);
  void PropagateActive(bool nowActive);
  void SetSceneRecursive(Scene* scene);
  // Works activeInHierarchy_ out again from the parent's, down the subtree while it changes.
  void RefreshActiveInHierarchy();

  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> owned_;  // children, in no order (see transform)
  RectTransform* transform_ = nullptr;  // also owned in components_[0]
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool destroyQueued_ = false;
  // Kept up to date on activation and parent changes: the frame loop asks for it at every call.
  bool activeInHierarchy_ = true;
  // What activeInHierarchy_ was when the frame's order was last worked out, for an object
  // whose activity has changed since (activityStamp_ is then later than that order).
  bool activeAtOrder_ = true;
  std::uint64_t activityStamp_ = 0;
  std::uint64_t componentsRemovedAt_ = 0;  // the tree version at which one of them was removed
};

// Anchored rectangle in its parent's rectangle, y up, with local position, angles and scale.
// A root object's parent rectangle is the canvas reference area centred on the origin.
class RectTransform : public Component {
 public:
  RectTransform* parent() const { return parent_; }
  // Keeps the world position, rotation and scale by default, as the engines we know do;
  // false keeps the local values (the anchored layout). nullptr makes it a root of its scene.
  void SetParent(RectTransform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  RectTransform* GetChild(int i) const { return children_.at(i); }
  const std::vector<RectTransform*>& children() const { return children_; }
  // The children whose own active flag is on, in sibling order: the frame's walks visit only
  // these, so a long list of switched-off rows costs them nothing.
  const std::vector<RectTransform*>& activeChildren() const { return activeChildren_; }
  // Grows whenever a child is added, removed or moved among its siblings; switching one on
  // or off leaves it (layouts that keep the places of hidden children need not re-lay).
  std::uint64_t childrenVersion() const { return childrenVersion_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  RectTransform* Find(const std::string& path) const;
  bool IsChildOf(const RectTransform* ancestor) const;

  // Layout, as in the UI engines we know: the anchored position is the pivot's offset from
  // the anchor reference point, so children keep their place when a parent is resized.
  Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100, 100};
  Vector2 anchoredPosition{0, 0};
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  void SetSizeWithCurrentAnchors(bool horizontal, float size);
  // The rectangle in local space (relative to the pivot).
  Rect rect() const;
  // Stretch to fill the parent.
  void StretchToParent();

  // Local placement. The local position is the pivot's place relative to the parent's pivot
  // (derived from the anchored position); z only orders nothing and is kept for tweens.
  Vector3 localPosition() const;
  void SetLocalPosition(Vector3 p);
  Vector3 localEulerAngles{0, 0, 0};
  Vector3 localScale{1, 1, 1};
  float localZ = 0;

  // World placement (the canvas space).
  Vector3 position() const;
  void SetPosition(Vector3 world);
  float worldRotationZ() const;
  void SetWorldRotationZ(float degrees);
  Vector3 lossyScale() const;
  Matrix2D localToWorld() const;
  Matrix2D worldToLocal() const { return localToWorld().Inverse(); }
  Vector2 TransformPoint(Vector2 local) const { return localToWorld().MultiplyPoint(local); }
  Vector2 InverseTransformPoint(Vector2 world) const { return worldToLocal().MultiplyPoint(world); }
  // World corners: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vector2 out[4]) const;

 private:
  friend class GameObject;
  friend class Scene;
  friend struct EngineAccess;
  Rect ParentRect() const;
  Vector2 AnchorReference() const;  // anchor point relative to the parent's pivot
  // Keep activeChildren_ in step with children_ and the children's active flags.
  void AddChild(RectTransform* child);
  void RemoveChild(RectTransform* child);
  void ChildActiveChanged(RectTransform* child);
  void Renumber();
  RectTransform* parent_ = nullptr;
  std::vector<RectTransform*> children_;
  std::vector<RectTransform*> activeChildren_;
  std::uint64_t childrenVersion_ = 0;
  std::uint32_t nextSiblingKey_ = 0;
  std::uint32_t siblingKey_ = 0;  // grows with the sibling index: orders activeChildren_
  // The tree version at which its parent, sibling key or place among the roots last changed:
  // the frame's order keeps the keys of components below it made before then.
  std::uint64_t placedAt_ = 0;
};

// While a BuildScope lives, components added or activated hold back Awake and OnEnable until
// the outermost scope ends, so builders can set fields first (as scenes load in the engines
// we know). Scene loads and template instantiation open one by themselves.
class BuildScope {
 public:
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

// A builder that makes a fresh object tree under a parent; never a deep copy.
class Template {
 public:
  using Builder = std::function<GameObject&(Scene&, RectTransform* parent)>;
  Template() = default;
  explicit Template(Builder b) : build_(std::move(b)) {}
  explicit operator bool() const { return static_cast<bool>(build_); }
  GameObject& Instantiate(RectTransform* parent) const;
  // Builds inside a BuildScope, so the new components wake once their fields are set.
  GameObject& Instantiate(Scene& scene, RectTransform* parent) const;

 private:
  Builder build_;
};
inline GameObject& Instantiate(const Template& t, RectTransform* parent) { return t.Instantiate(parent); }

// ---- templates ----

namespace detail {
// True when T keeps Component's own method: `&T::Update` then still names Component's. A
// method T overrides out of reach reads as overridden, which only costs a first call.
template <class T, auto Method>
concept Inherits = requires { requires std::is_same_v<decltype(Method), void (Component::*)()>; };
}  // namespace detail

template <class T, class... A>
T& GameObject::AddComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto c = std::make_unique<T>(std::forward<A>(args)...);
  // Known now, so the frame loop never lists the per-frame calls T does not have.
  if constexpr (requires { &T::Update; }) c->skipUpdate_ = detail::Inherits<T, &T::Update>;
  if constexpr (requires { &T::LateUpdate; }) c->skipLateUpdate_ = detail::Inherits<T, &T::LateUpdate>;
  if constexpr (requires { &T::FixedUpdate; }) c->skipFixedUpdate_ = detail::Inherits<T, &T::FixedUpdate>;
  return static_cast<T&>(Attach(std::move(c)));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (RectTransform* child : transform_->children())
    if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (RectTransform* child : transform_->children()) {
    auto sub = child->gameObject().GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), sub.begin(), sub.end());
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const RectTransform* t = transform_; t; t = t->parent())
    if (T* found = t->gameObject().GetComponent<T>()) return found;
  return nullptr;
}

inline bool Component::isActiveAndEnabled() const {
  return enabled_ && !IsDestroyed() && gameObject_->activeInHierarchy();
}

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool i) const { return gameObject_->GetComponentInChildren<T>(i); }
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool i) const { return gameObject_->GetComponentsInChildren<T>(i); }

}  // namespace engine
