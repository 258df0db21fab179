#pragma once
// The store's theme rows as the data asset "themeStore" lists them: each row's owned key,
// its theme's index in the theme collection, its price, its name and its table swatch.

#include <string>
#include <vector>

struct StoreThemeRow {
  std::string themeId;
  int themeIndex = 0;
  int themePrice = 0;
  std::string themeName;  // the entry of the store's string table is "Theme" + this
  std::string swatch;     // picture path
};

// {"rows": [{"themeId": "open10", "themeIndex": 0, "themePrice": 0, "themeName": "Classic",
//  "swatch": "Themes/Classic_swatch"}]}. Unreadable text or a missing asset gives no rows, with a
// logged error; a row without an id or with a negative price is left out.
std::vector<StoreThemeRow> LoadStoreThemeRows();
std::vector<StoreThemeRow> StoreThemeRowsFromText(const std::string& text);
