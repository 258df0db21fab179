/*
 * Reads a segment's prize from its id.
 */
#include "rewards/WheelItem.h"

#include <cstdint>
#include <limits>

int WheelItem::PrizeOf(const std::string& id) {
  std::int64_t value = 0;
  bool any = false;
  for (char c : id) {
    if (c < '0' || c > '9') continue;
    any = true;
    value = value * 10 + (c - '0');
    // Tested after each digit, so even a long id cannot overflow the 64-bit value.
    if (value > std::numeric_limits<std::int32_t>::max()) return 0;
  }
  return any ? static_cast<int>(value) : 0;
}
