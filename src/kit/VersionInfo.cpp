#include "kit/VersionInfo.h"

#include <nlohmann/json.hpp>

#include "platform/engine/json_member.h"

#ifndef DOMINOES_VERSION_MAJOR
// Only the major number is tested, so a build that defines it must define the other three as well.
#define DOMINOES_VERSION_MAJOR 0
#define DOMINOES_VERSION_MINOR 0
#define DOMINOES_BUILD_NUMBER 0
#define DOMINOES_CLOUD_BUILD 0
#endif

namespace ZelboKit {

std::string VersionInfo::ShortVersionName() const { return std::to_string(majorNumber) + "." + std::to_string(minorNumber); }

std::string VersionInfo::FullVersionName() const { return ShortVersionName() + "." + std::to_string(buildNumber); }

// Version 1.4 build 37 gives 10437. Codes keep the order of versions only while minor and build
// stay below 100.
int VersionInfo::FullVersionCode() const { return majorNumber * 10000 + minorNumber * 100 + buildNumber; }

std::string VersionInfo::BuildName() const {
  return (fromCloudBuild ? cloudBuildPrefix : manualBuildPrefix) + std::to_string(buildNumber);
}

VersionInfo VersionInfo::FromBuild() {
  VersionInfo v;
  v.majorNumber = DOMINOES_VERSION_MAJOR;
  v.minorNumber = DOMINOES_VERSION_MINOR;
  v.buildNumber = DOMINOES_BUILD_NUMBER;
  v.fromCloudBuild = DOMINOES_CLOUD_BUILD != 0;
  return v;
}

std::unique_ptr<VersionInfo> VersionInfo::FromAsset(const engine::TextAsset& asset) {
  auto v = std::make_unique<VersionInfo>(FromBuild());
  const nlohmann::json j = nlohmann::json::parse(asset.text, nullptr, false);
  if (!j.is_object()) {
    engine::Debug::LogWarning("VersionInfo: the asset is not a JSON object; build prefixes left at their defaults");
    return v;
  }
  v->manualBuildPrefix = engine::JsonMember(j, "manualBuildPrefix", v->manualBuildPrefix, "VersionInfo");
  v->cloudBuildPrefix = engine::JsonMember(j, "cloudBuildPrefix", v->cloudBuildPrefix, "VersionInfo");
  return v;
}

}  // namespace ZelboKit
