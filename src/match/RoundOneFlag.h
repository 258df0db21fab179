#pragma once
// The stored "RoundOne" flag: 0 until the player's first game has been dealt, then 1. Read
// and written in the key-value store, the write flushed at once as every stored setting is.

#include "platform/kvstore.h"
#include "state/PrefsKeys.h"

struct RoundOneFlag {
  static int Get() { return engine::KeyValueStore::Current().GetInt(PrefsKeys::RoundOne, 0); }
  static void Set(int value) {
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    store.SetInt(PrefsKeys::RoundOne, value);
    store.Save();
  }
};
