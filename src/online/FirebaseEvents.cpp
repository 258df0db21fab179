/*
 * Start publishes the component through `ins`; LogEvent then hands its event and single parameter
 * straight to the analytics service.
 */
#include "online/FirebaseEvents.h"

#include "platform/analytics.h"

void FirebaseEvents::Start() { ins = this; }

void FirebaseEvents::LogEvent(const std::string& eventname, const std::string& parametername,
                              const std::string& parametervalue) {
  engine::analytics::AnalyticsService::Current().LogEvent(eventname, {{parametername, parametervalue}});
}
