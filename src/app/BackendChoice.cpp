#include "app/BackendChoice.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/LocalClients.h"
#include "platform/backend/HttpBackend.h"
#include "platform/engine/debug.h"

namespace app {

std::string BackendUrl(const Options& options) {
  if (!options.backend.empty()) return options.backend;
  const auto path = std::filesystem::path(options.dataDir) / "settings.json";
  std::ifstream in(path);
  if (!in) return {};
  try {
    const auto settings = nlohmann::json::parse(in);
    if (settings.is_object() && settings.contains("backend") && settings["backend"].is_string())
      return settings["backend"].get<std::string>();
  } catch (const std::exception&) {
    engine::Debug::LogWarning("Settings file " + path.string() + " is not JSON; the embedded backend is used");
  }
  return {};
}

std::unique_ptr<engine::backend::BackendClient> MakeBackendClient(const Options& options) {
  const std::string url = BackendUrl(options);
  if (url.empty()) return MakeEmbeddedBackend(options, false);
  engine::Debug::Log("Backend: playing against " + url);
  return std::make_unique<engine::backend::HttpBackend>(
      engine::backend::HttpBackend::Settings{url, options.country, 3000, 5000});
}

std::unique_ptr<engine::web::WebClient> MakeWebClient(const Options& options) {
  const std::string url = BackendUrl(options);
  if (!url.empty()) return std::make_unique<engine::web::HttpWeb>(engine::web::HttpWeb::Settings{url, 3000, 5000});
  return MakeLocalWebClient();
}

ClientMakers DesktopClients() {
  ClientMakers makers;
  makers.backend = [](const Options& options, bool memoryOnly) -> std::unique_ptr<engine::backend::BackendClient> {
    if (memoryOnly && BackendUrl(options).empty()) return MakeEmbeddedBackend(options, true);
    return MakeBackendClient(options);
  };
  makers.web = [](const Options& options) { return MakeWebClient(options); };
  return makers;
}

}  // namespace app
