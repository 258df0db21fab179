#pragma once
// The heart packs of the hearts store, as the data asset "heartPacks" lists them.

#include <string>
#include <vector>

#include "platform/engine.h"

struct HeartItem {
  std::string Id;  // "Free" is the free pack
  int Price = 0;   // coins
  int Amount = 0;  // hearts

  static constexpr const char* kFreeId = "Free";
  const HeartItem& GetHeartItem() const { return *this; }
};

struct StoreHeartsScriptibleObject {
  std::vector<HeartItem> heartItems;  // in display order

  static constexpr const char* kAsset = "heartPacks";
  // {"heartItems": [{"Id": "Free", "Price": 0, "Amount": 1}, ...]}. Unreadable text gives an
  // empty list with a logged error; a pack with a negative price or amount is left out.
  static StoreHeartsScriptibleObject FromText(const std::string& text);
  static StoreHeartsScriptibleObject Load();
};
