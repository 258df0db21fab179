/*
 * Looks the key up afresh at each call and keeps nothing between calls.
 */
#include "online/AdsConfig.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/engine.h"

using namespace engine;

std::string AdsConfig::ApiKey() {
  // A variable that is set but empty counts as unset, and the asset is tried.
  if (const char* env = std::getenv("DOMINOES_ADS_API_KEY"); env && *env) return env;
  const auto asset = Resources::LoadText("adsConfig");
  const nlohmann::json config = nlohmann::json::parse(asset ? asset->text : std::string(), nullptr, false);
  if (config.is_object() && config.contains("apiKey") && config["apiKey"].is_string())
    return config["apiKey"].get<std::string>();
  Debug::LogError("Ads: no advertisement account key in adsConfig");
  return "";
}
