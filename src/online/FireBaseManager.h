#pragma once
// Checks at start that the analytics and messaging services can run and then listens for
// push messages. Nothing in the game waits on it.

#include <string>

#include "platform/analytics.h"
#include "platform/engine.h"

class FireBaseManager : public engine::Component {
 public:
  static inline engine::Ref<FireBaseManager> instance;

  bool firebaseAvailble = false;
  const engine::analytics::ServicesApp* app = nullptr;

  void Awake() override;
  void Start() override;

  void LogEventLose(const std::string& data);

 private:
  void OnDependencies(engine::analytics::DependencyStatus status);
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const engine::analytics::PushMessage& message);
};
