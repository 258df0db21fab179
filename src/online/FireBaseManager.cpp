#include "online/FireBaseManager.h"

using namespace engine;
using namespace engine::analytics;

void FireBaseManager::Awake() {
  if (instance && instance.get() != this) {
    Object::Destroy(&gameObject());
    return;
  }
  instance = this;
}

void FireBaseManager::Start() {
  // A duplicate given up in Awake does not begin a second check.
  if (instance.get() != this) return;
  // The answer comes on the check's own thread; the work is done on the main thread.
  Ref<FireBaseManager> self(this);
  AnalyticsService::Current().CheckAndFixDependenciesAsync([self](DependencyStatus status) {
    Application::PostToMainThread([self, status] {
      // The component may be destroyed before the answer arrives, so the Ref is tested first.
      if (FireBaseManager* m = self.get()) m->OnDependencies(status);
    });
  });
}

void FireBaseManager::OnDependencies(DependencyStatus status) {
  if (status != DependencyStatus::Available) {
    Debug::LogError(std::string("Analytics: the services cannot run: ") + ToString(status));
    firebaseAvailble = false;
    return;
  }
  app = &AnalyticsService::Current().DefaultInstance();
  Debug::LogDebug("Analytics: the services are available");
  firebaseAvailble = true;
  MessagingService& messaging = MessagingService::Current();
  messaging.TokenReceived.Subscribe(*this, &FireBaseManager::OnTokenReceived);
  messaging.MessageReceived.Subscribe(*this, &FireBaseManager::OnMessageReceived);
  messaging.Register();
}

void FireBaseManager::OnTokenReceived(const std::string&) {
  // The token identifies the device; it stays out of the log.
  Debug::LogDebug("Received Registration Token: ");
}

void FireBaseManager::OnMessageReceived(const PushMessage& message) {
  Debug::LogDebug("From: " + message.from);
  Debug::LogDebug("Message ID: " + message.messageId);
}

// A loss is logged under the library's join-group event with data as the group id, so reports have
// to look for it there.
void FireBaseManager::LogEventLose(const std::string& data) {
  AnalyticsService::Current().LogEvent(kEventJoinGroup, {{kParameterGroupId, data}});
}
