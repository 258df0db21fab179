#include <chrono>

#include "platform/analytics.h"
#include "platform/engine/debug.h"
#include "platform/engine/threads.h"
#include "platform/engine/time.h"

namespace engine::analytics {

namespace {

// With no service set the events still show in the log.
class LogOnlyAnalytics : public AnalyticsService {
 public:
  // Destroying a std::thread that is still joinable ends the program, so pending checks are joined
  // first.
  ~LogOnlyAnalytics() override { JoinChecks(); }
  void LogEvent(const std::string& name, std::vector<Parameter> parameters) override {
    // Gives, for example, "Analytics event level_up: level = 3, mode = hard".
    std::string line = "Analytics event " + name + ":";
    for (size_t i = 0; i < parameters.size(); ++i)
      line += (i ? ", " : " ") + parameters[i].name + " = " + parameters[i].value;
    Debug::LogDebug(line);
  }
};

// Not owned: whoever sets it must reset it before destroying the service.
AnalyticsService* g_current = nullptr;

}  // namespace

const char* ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "Unknown";
}

void AnalyticsService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer) {
  // The local services need nothing; the answer still comes from another thread, as the
  // real services' does, or later on this one where there are no threads.
  if (!kThreadsAvailable) {
    Application::PostToMainThread([answer = std::move(answer)] {
      if (answer) answer(DependencyStatus::Available);
    });
    return;
  }
  checks_.emplace_back([answer = std::move(answer)] {
    if (answer) answer(DependencyStatus::Available);
  });
}

// Blocks until every started answer has returned.
void AnalyticsService::JoinChecks() {
  for (std::thread& t : checks_)
    if (t.joinable()) t.join();
  checks_.clear();
}

const ServicesApp& AnalyticsService::DefaultInstance() const { return app_; }

AnalyticsService& AnalyticsService::Current() {
  static LogOnlyAnalytics fallback;
  return g_current ? *g_current : fallback;
}

void AnalyticsService::SetCurrent(AnalyticsService* service) { g_current = service; }

// The time is fixed at 0, so recorded events do not depend on the clock.
void TestAnalytics::LogEvent(const std::string& name, std::vector<Parameter> parameters) {
  events.push_back({name, std::move(parameters), 0});
}

MessagingService& MessagingService::Current() {
  static MessagingService service;
  return service;
}

void MessagingService::Register() {
  // The token is made once and reused; later calls announce the same one again.
  if (token_.empty()) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    token_ = "local-" + Application::deviceUniqueIdentifier() + "-" +
             std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
  }
  Application::RunAfterFrames(1, [this] { TokenReceived.Invoke(token_); });
}

void MessagingService::Deliver(PushMessage message) {
  // The message is moved into the closure because it has to outlive this call.
  Application::RunAfterFrames(1, [this, message = std::move(message)] { MessageReceived.Invoke(message); });
}

}  // namespace engine::analytics
