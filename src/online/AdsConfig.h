#pragma once
// The advertisement account's settings. The key comes from $DOMINOES_ADS_API_KEY when set,
// else from the data asset "adsConfig" ("apiKey"); it is a secret and is never logged.

#include <string>

class AdsConfig {
 public:
  // The key, or "" (with a logged message that does not show it) when there is none.
  static std::string ApiKey();
};
