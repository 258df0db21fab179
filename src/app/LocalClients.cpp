#include "app/LocalClients.h"

#include "platform/engine/date_time.h"
#include "rewards/DailyGift.h"

namespace app {

std::unique_ptr<engine::backend::BackendClient> MakeEmbeddedBackend(const Options& options, bool memoryOnly) {
  if (!memoryOnly) return std::make_unique<engine::backend::EmbeddedBackend>(options.dataDir, options.country);
  engine::backend::BackendService::Settings memory;
  memory.countryCode = options.country;
  return std::make_unique<engine::backend::EmbeddedBackend>(memory);
}

std::unique_ptr<engine::web::WebClient> MakeLocalWebClient() {
  auto local = std::make_unique<engine::web::LocalWeb>();
  local->Serve(DailyGift::kTimePath, [] { return engine::DateTime::UtcNow().ToIso8601(); });
  return local;
}

ClientMakers EmbeddedClients() {
  ClientMakers makers;
  makers.backend = MakeEmbeddedBackend;
  makers.web = [](const Options&) { return MakeLocalWebClient(); };
  return makers;
}

}  // namespace app
