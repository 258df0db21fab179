#include "match/GamePace.h"

#include "platform/kvstore.h"
#include "state/PrefsKeys.h"

namespace GamePace {

Pace Current() {
  return engine::KeyValueStore::Current().GetInt(PrefsKeys::Pace, 0) == 1 ? Pace::Fast : Pace::Normal;
}

void Set(Pace pace) {
  engine::KeyValueStore& store = engine::KeyValueStore::Current();
  store.SetInt(PrefsKeys::Pace, pace == Pace::Fast ? 1 : 0);
  store.Save();
}

float Scale() { return Current() == Pace::Fast ? 0.5f : 1.f; }

}  // namespace GamePace
