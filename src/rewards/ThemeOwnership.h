#pragma once
// Which table themes the player owns is kept twice: as each theme's flag in the key-value store
// (what the store's rows show) and in the player record's OwnedThemes (which travels with the
// record, as the coins paid for the themes do). A device store that is lost and replaced
// therefore gives the bought themes back once the record is back.

#include <string>
#include <vector>

#include "online/PlayFabData.h"
#include "rewards/StoreThemeRows.h"

namespace ThemeOwnership {

std::vector<std::string> Owned(const PlayFabData& record);
void Add(PlayFabData& record, const std::string& themeId);

// Brings the two copies together for these rows: a theme owned in either is owned in both, and
// the count of themes bought is at least the record's. True when the record changed (it then
// wants saving).
bool Reconcile(PlayFabData& record, const std::vector<StoreThemeRow>& rows);

}  // namespace ThemeOwnership
