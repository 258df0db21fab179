#pragma once
// The game's version. The numbers come from the build (the project's version and build
// number), so they never drift from what was built; the asset "VersionInfo" gives the
// build-name prefixes.

#include <memory>
#include <string>

#include "platform/engine.h"

namespace ZelboKit {

class VersionInfo : public engine::SingletonDataAsset<VersionInfo> {
 public:
  int majorNumber = 0, minorNumber = 0, buildNumber = 0;
  std::string manualBuildPrefix;
  std::string cloudBuildPrefix = "cb";
  bool fromCloudBuild = false;

  int MajorNumber() const { return majorNumber; }
  int MinorNumber() const { return minorNumber; }
  int BuildNumber() const { return buildNumber; }
  std::string ShortVersionName() const;
  std::string FullVersionName() const;
  int FullVersionCode() const;
  std::string BuildName() const;

  static std::unique_ptr<VersionInfo> FromAsset(const engine::TextAsset& asset);
  // The numbers this program was built with.
  static VersionInfo FromBuild();
};

}  // namespace ZelboKit
