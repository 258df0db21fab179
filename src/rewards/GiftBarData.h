#pragma once
// Which gifts of the current streak have been given: entries 0 to 3 for the coin gifts at
// 2, 4, 6 and 8 wins, entry 4 for the mega gift at 10. Kept as JSON text in the player
// record's GiftBarData, e.g. {"GiftsStatus":[true,false,false,false,false]}.

#include <optional>
#include <string>
#include <vector>

struct GiftBarData {
  static constexpr int kGifts = 5;
  std::vector<bool> GiftsStatus = std::vector<bool>(kGifts, false);

  std::string ToJsonText() const;
  // None for text that is not such an object; a list of another length is padded with
  // false (or cut) to five entries, and non-bool entries read as false.
  static std::optional<GiftBarData> FromJsonText(const std::string& text);
};
