#pragma once
// Moments in UTC to the whole second, and spans between them: the general date-time parser
// of the engine.
//
// Parse accepts ISO 8601 text, and only that, so a time server's answer reads the same on
// every device whatever its language:
//   YYYY-MM-DD                       midnight of that day
//   YYYY-MM-DDTHH:MM[:SS[.fraction]]  'T' (or 't', or one space) between date and time
// optionally followed by a zone: "Z" (or "z"), "+HH:MM", "-HH:MM", "+HHMM" or "+HH". Text
// without a zone is UTC. White space around the text is ignored (a body ending in a line
// break reads). Moments from 0001-01-01T00:00:00Z to 9999-12-31T23:59:59Z, in UTC after the
// zone is applied; every field is checked (no 30 February, no hour 24);
// fractions of a second are dropped. ToIso8601 writes "YYYY-MM-DDTHH:MM:SSZ", which Parse
// reads back.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A span of time in whole seconds. The parts are those of a clock: a span of 27 hours has
// 1 day and 3 hours; a negative span has negative parts.
struct TimeSpan {
  std::int64_t totalSeconds = 0;

  std::int64_t Days() const { return totalSeconds / 86400; }
  int Hours() const { return static_cast<int>(totalSeconds / 3600 % 24); }
  int Minutes() const { return static_cast<int>(totalSeconds / 60 % 60); }
  int Seconds() const { return static_cast<int>(totalSeconds % 60); }
  auto operator<=>(const TimeSpan&) const = default;
};

struct DateTime {
  std::int64_t unixSeconds = 0;  // seconds since 1970-01-01T00:00:00Z

  // 0001-01-01T00:00:00Z, the earliest moment Parse can give.
  static DateTime MinValue();
  // 9999-12-31T23:59:59Z, the latest.
  static DateTime MaxValue();
  static DateTime UtcNow();
  static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static std::optional<DateTime> Parse(std::string_view text);

  std::string ToIso8601() const;
  TimeSpan operator-(const DateTime& earlier) const { return {unixSeconds - earlier.unixSeconds}; }
  DateTime operator+(const TimeSpan& span) const { return {unixSeconds + span.totalSeconds}; }
  auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine
