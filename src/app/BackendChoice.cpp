/*
 * Turns the parsed options into the two clients the game talks through, one for the backend and
 * one for the web. Both factories ask BackendUrl for themselves, so they agree as long as the
 * settings file stays the same between the two calls. An empty address selects the variant that
 * needs no server.
 */
#include "app/BackendChoice.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/backend/HttpBackend.h"
#include "platform/engine/date_time.h"
#include "platform/engine/debug.h"
#include "rewards/DailyGift.h"

namespace app {

std::string BackendUrl(const Options& options) {
  if (!options.backend.empty()) return options.backend;
  const auto path = std::filesystem::path(options.dataDir) / "settings.json";
  std::ifstream in(path);
  if (!in) return {};
  try {
    const auto settings = nlohmann::json::parse(in);
    // The key is looked up with contains first, because indexing a const object with a missing key
    // is not allowed.
    if (settings.is_object() && settings.contains("backend") && settings["backend"].is_string())
      return settings["backend"].get<std::string>();
  } catch (const std::exception&) {
    engine::Debug::LogWarning("Settings file " + path.string() + " is not JSON; the embedded backend is used");
  }
  // Valid JSON without a string "backend" also ends here, with no log line.
  return {};
}

std::unique_ptr<engine::backend::BackendClient> MakeBackendClient(const Options& options) {
  const std::string url = BackendUrl(options);
  if (url.empty()) return std::make_unique<engine::backend::EmbeddedBackend>(options.dataDir, options.country);
  engine::Debug::Log("Backend: playing against " + url);
  return std::make_unique<engine::backend::HttpBackend>(
      engine::backend::HttpBackend::Settings{url, options.country, 3000, 5000});
}

std::unique_ptr<engine::web::WebClient> MakeWebClient(const Options& options) {
  const std::string url = BackendUrl(options);
  if (!url.empty()) return std::make_unique<engine::web::HttpWeb>(engine::web::HttpWeb::Settings{url, 3000, 5000});
  auto local = std::make_unique<engine::web::LocalWeb>();
  local->Serve(DailyGift::kTimePath, [] { return engine::DateTime::UtcNow().ToIso8601(); });
  return local;
}

}  // namespace app
