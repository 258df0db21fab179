/*
 * Works out the wait from the stored claim time and the system clock whenever it is asked, so the
 * countdown goes on while the game is closed. Claim writes the text that SecondsLeft reads back,
 * so FormatUtc and ParseUtc must keep to one format. Update redraws the label from the same value
 * that IsClaimable tests.
 */
#include "progression/FreeHeartsCountdown.h"

#include <algorithm>
#include <cstdio>

#include "platform/kvstore.h"
#include "platform/localization.h"

using namespace engine;

std::string FreeHeartsCountdown::FormatUtc(std::time_t t) {
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

bool FreeHeartsCountdown::ParseUtc(const std::string& text, std::time_t& out) {
  std::tm tm{};
  char z = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                  &tm.tm_min, &tm.tm_sec, &z) != 7 || z != 'Z')
    return false;
  // std::tm counts years from 1900 and months from 0, so 2026-12 becomes 126 and 11.
  tm.tm_year -= 1900;
  tm.tm_mon -= 1;
  // Reads the fields as UTC; mktime would shift them by the local time zone.
  out = timegm(&tm);
  return out != static_cast<std::time_t>(-1);
}

long FreeHeartsCountdown::SecondsLeft() const {
  const std::string last = KeyValueStore::Current().GetString(kLastClaimKey, "");
  std::time_t then = 0;
  if (last.empty() || !ParseUtc(last, then)) return 0;
  const long passed = static_cast<long>(std::time(nullptr) - then);
  // A clock set back before the claim counts as a fresh day rather than a longer wait.
  if (passed < 0) return 0;
  // A claim made 3600 seconds ago leaves 86400 - 3600 = 82800, shown as 23:00:00; after a full day
  // the result stays at 0.
  return std::max(0L, kPeriodSeconds - passed);
}

void FreeHeartsCountdown::Claim() {
  KeyValueStore& store = KeyValueStore::Current();
  store.SetString(kLastClaimKey, FormatUtc(std::time(nullptr)));
  store.Save();
}

void FreeHeartsCountdown::Update() {
  Text* t = timerText.get();
  if (!t) return;
  const long left = SecondsLeft();
  if (left == 0) {
    t->text = Localization::Render("Rewards", "Free", {});
    return;
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02ld:%02ld:%02ld", left / 3600, left / 60 % 60, left % 60);
  t->text = buf;
}
