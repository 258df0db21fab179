/*
 * Provides the process-wide layer, with a fallback built on first use, and the key's form check.
 */
#include <algorithm>
#include <cctype>

#include "platform/ads.h"
#include "platform/engine.h"

namespace engine::ads {

namespace {
AdsService* g_current = nullptr;
}

AdsService& AdsService::Current() {
  static LocalAds fallback;  // in memory, no presenter: every show fails
  return g_current ? *g_current : fallback;
}

// The pointer is not owned; null brings the fallback back.
void AdsService::SetCurrent(AdsService* service) { g_current = service; }

bool IsWellFormedKey(const std::string& key) {
  return key.size() == 16 &&
         std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

}  // namespace engine::ads
