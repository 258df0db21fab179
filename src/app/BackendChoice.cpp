#include "app/BackendChoice.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "app/LocalClients.h"
#include "platform/backend/HttpBackend.h"
#include "platform/engine/debug.h"

namespace app {

namespace {

// The member "backend" of the settings file, or empty with the reason it was ignored (empty
// too when there is simply no file or no such member).
std::string BackendSetting(const std::filesystem::path& path, std::string& ignored) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (status.type() == std::filesystem::file_type::not_found) return {};
  if (ec || status.type() != std::filesystem::file_type::regular) {
    ignored = ec ? "it cannot be read (" + ec.message() + ")" : "it is not a plain file";
    return {};
  }
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) {
    ignored = std::string("it cannot be read (") + std::strerror(errno) + ")";
    return {};
  }
  nlohmann::json settings;
  try {
    settings = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    ignored = std::string("it is not JSON (") + e.what() + ")";
    return {};
  }
  if (!settings.is_object()) {
    ignored = std::string("it holds a JSON ") + settings.type_name() + ", not an object";
    return {};
  }
  const auto it = settings.find("backend");
  if (it == settings.end() || it->is_null()) return {};
  if (!it->is_string()) {
    ignored = std::string("its \"backend\" is a ") + it->type_name() + ", not a server address";
    return {};
  }
  return it->get<std::string>();
}

}  // namespace

std::string BackendUrl(const Options& options, bool quiet) {
  if (!options.backend.empty()) return options.backend;
  const auto path = std::filesystem::path(options.dataDir) / "settings.json";
  std::string ignored;
  std::string url = BackendSetting(path, ignored);
  if (!ignored.empty() && !quiet)
    engine::Debug::LogWarning("Settings file " + path.string() + " is ignored: " + ignored + "; the embedded backend is used");
  return url;
}

std::unique_ptr<engine::backend::BackendClient> MakeBackendClient(const Options& options) {
  const std::string url = BackendUrl(options, /*quiet=*/true);
  if (url.empty()) return MakeEmbeddedBackend(options, false);
  engine::Debug::Log("Backend: playing against " + url);
  return std::make_unique<engine::backend::HttpBackend>(
      engine::backend::HttpBackend::Settings{url, options.country, 3000, 5000});
}

std::unique_ptr<engine::web::WebClient> MakeWebClient(const Options& options) {
  const std::string url = BackendUrl(options, /*quiet=*/true);
  if (!url.empty()) return std::make_unique<engine::web::HttpWeb>(engine::web::HttpWeb::Settings{url, 3000, 5000});
  return MakeLocalWebClient();
}

ClientMakers DesktopClients() {
  ClientMakers makers;
  makers.backend = [](const Options& options, bool memoryOnly) -> std::unique_ptr<engine::backend::BackendClient> {
    const bool embedded = BackendUrl(options).empty();  // says once what of the settings it ignored
    if (memoryOnly && embedded) return MakeEmbeddedBackend(options, true);
    return MakeBackendClient(options);
  };
  makers.web = [](const Options& options) { return MakeWebClient(options); };
  return makers;
}

}  // namespace app
