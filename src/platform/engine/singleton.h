#pragma once
// Singleton components and singleton data assets, the base of the long-lived services.
//
//   class App : public engine::Singleton<App> { ... };   App::Instance()
//
// Instance() returns the live instance, else makes one: from the stored template named after
// the type (Resources::RegisterTemplate) when there is one, else an empty object
// "(singleton) <type>". The creation step keeps the first instance: a later one destroys its
// own object. The instance's object survives scene loads.

#include <string>
#include <typeinfo>

#include "platform/engine/debug.h"
#include "platform/engine/object.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"

namespace engine {

std::string TypeShortName(const std::type_info& type);  // "App", without namespaces
std::string TypeFullName(const std::type_info& type);   // "ZelboKit::VersionInfo"

template <class T>
class Singleton : public Component {
 public:
  static T* Instance() {
    if (T* live = _instance.get()) return live;
    _createdByCallingInstance = true;
    if (const Template* stored = Resources::LoadTemplate(TypeShortName(typeid(T)))) {
      Scene& persistent = SceneManager::PersistentScene();
      GameObject& copy = stored->Instantiate(persistent, nullptr);
      copy.name = "(singleton from template) " + TypeFullName(typeid(T));
      copy.EnsureAwake();  // inside a scene build the wake-up would wait otherwise
      if (!_instance) Object::Destroy(&copy);
    }
    if (!_instance) {
      GameObject& obj = SceneManager::PersistentScene().CreateObject("(singleton) " + TypeFullName(typeid(T)));
      obj.AddComponent<T>();
      obj.EnsureAwake();
    }
    return _instance.get();
  }
  static bool HasInstance() { return static_cast<bool>(_instance); }
  static bool createdByCallingInstance() { return _createdByCallingInstance; }

  // Final: subclasses start up in OnSingletonAwake, which only the kept instance gets.
  void Awake() final {
    if (_instance && _instance.get() != static_cast<T*>(this)) {
      Object::Destroy(&gameObject());
      return;
    }
    _instance = static_cast<T*>(this);
    Object::DontDestroyOnLoad(&gameObject());
    OnSingletonAwake();
  }
  virtual void OnSingletonAwake() {}

 protected:
  inline static Ref<T> _instance;
  inline static bool _createdByCallingInstance = false;
};

// A data asset held once per type, loaded from the resources named after the type.
// T provides `static std::unique_ptr<T> FromAsset(const TextAsset&)`.
template <class T>
class SingletonDataAsset {
 public:
  static T* Instance() {
    if (!_instance) {
      if (auto asset = Resources::LoadText(TypeShortName(typeid(T)))) {
        _instance = T::FromAsset(*asset);
        if (_instance) Debug::LogDebug("An instance of " + TypeFullName(typeid(T)) + " was created from the asset");
      }
    }
    return _instance.get();
  }
  static void Reset() { _instance.reset(); }

 protected:
  inline static std::unique_ptr<T> _instance;
};

}  // namespace engine
