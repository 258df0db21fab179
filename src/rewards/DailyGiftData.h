#pragma once
// A daily gift's own record, kept as JSON text in the player record's member of its kind
// (HeartsGiftData, TokensGiftData, SpinTheWheelData), e.g.
// {"LastTime":"2026-12-23T20:15:00Z","day":1,"FirstTime":1}; the free spin's record holds
// "SpinOwed":1 too while a claimed spin has not been settled.

#include <optional>
#include <string>

enum class GiftType { Hearts = 0, Tokens = 1, SpinTheWheel = 2 };

struct DailyGiftData {
  std::string LastTime;  // the time server's text at the last claim, as received
  int day = 0;
  int FirstTime = 0;  // 1 once the gift has been claimed
  // Ours (free spin only): 1 from the claim until the spin's prize is settled, so a game
  // closed in between offers the spin again. Written only while set.
  int SpinOwed = 0;

  bool operator==(const DailyGiftData&) const = default;

  std::string ToJsonText() const;
  // None for text that is not a JSON object; missing or null members keep their defaults
  // and members of another type too, with a logged warning.
  static std::optional<DailyGiftData> FromJsonText(const std::string& text);
};
