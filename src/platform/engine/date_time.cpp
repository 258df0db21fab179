#include "platform/engine/date_time.h"

#include <cctype>
#include <chrono>
#include <cstdio>

namespace engine {

namespace {

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian calendar).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years run from March here, so a leap day is the last day of its year; January and February
  // belong to the year before.
  y -= m <= 2;
  // Eras are 400 years, 146097 days. Division truncates toward zero, so negative years are shifted
  // by 399 to round down.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Days before a month counted from March: April is 1, and (153 + 2) / 5 = 31, the length of
  // March.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719468 is the distance from 0000-03-01 to 1970-01-01, so the latter comes out as 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing by 365. The last term matters on an era's final day:
  // 146096 - 100 + 4 - 1 = 145999 gives year 399, not 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Inverse of the month formula: day 31 gives (155 + 2) / 153 = 1, April, and then day 1 of it.
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

bool Leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month indexes the table directly, so it must already be 1 to 12.
  return m == 2 && Leap(y) ? 29 : kDays[m - 1];
}

// Reads exactly `digits` decimal digits.
class Reader {
 public:
  explicit Reader(std::string_view s) : s_(s) {}
  bool Number(int digits, int& out) {
    // A failed read leaves both the position and `out` as they were.
    if (s_.size() - pos_ < static_cast<std::size_t>(digits)) return false;
    int v = 0;
    for (int i = 0; i < digits; ++i) {
      const char c = s_[pos_ + i];
      if (c < '0' || c > '9') return false;
      v = v * 10 + (c - '0');
    }
    pos_ += digits;
    out = v;
    return true;
  }
  bool Take(char c) {
    if (pos_ < s_.size() && s_[pos_] == c) return ++pos_, true;
    return false;
  }
  bool TakeAny(std::string_view set, char& got) {
    if (pos_ < s_.size() && set.find(s_[pos_]) != std::string_view::npos) return got = s_[pos_++], true;
    return false;
  }
  bool AtEnd() const { return pos_ == s_.size(); }
  bool Digit() const { return pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9'; }
  void SkipDigits() {
    while (Digit()) ++pos_;
  }

 private:
  std::string_view s_;
  std::size_t pos_ = 0;
};

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// The zone's offset east of UTC, in seconds; false when the text is not a zone.
bool ReadZone(Reader& r, int& offset) {
  offset = 0;
  char sign = 0;
  // No zone at all counts as UTC, with offset 0.
  if (r.AtEnd() || r.Take('Z') || r.Take('z')) return true;
  if (!r.TakeAny("+-", sign)) return false;
  int hh = 0, mm = 0;
  if (!r.Number(2, hh)) return false;
  if (!r.AtEnd()) {
    r.Take(':');  // "+HH:MM" and "+HHMM" alike
    if (!r.Number(2, mm)) return false;
  }
  if (hh > 23 || mm > 59) return false;
  // "-05:30" gives -(18000 + 1800) = -19800.
  offset = (hh * 3600 + mm * 60) * (sign == '-' ? -1 : 1);
  return true;
}

}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
  const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  return {days * 86400 + hour * 3600 + minute * 60 + second};
}

DateTime DateTime::MinValue() { return FromParts(1, 1, 1); }
DateTime DateTime::MaxValue() { return FromParts(9999, 12, 31, 23, 59, 59); }

DateTime DateTime::UtcNow() {
  using namespace std::chrono;
  return {duration_cast<seconds>(system_clock::now().time_since_epoch()).count()};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Reader r(Trim(text));
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (!r.Number(4, y) || !r.Take('-') || !r.Number(2, mo) || !r.Take('-') || !r.Number(2, d)) return std::nullopt;
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo)) return std::nullopt;
  int offset = 0;
  char separator = 0;
  if (r.TakeAny("Tt ", separator)) {
    if (!r.Number(2, h) || !r.Take(':') || !r.Number(2, mi)) return std::nullopt;
    if (r.Take(':')) {
      if (!r.Number(2, s)) return std::nullopt;
      if (r.Take('.') || r.Take(',')) {
        if (!r.Digit()) return std::nullopt;
        r.SkipDigits();
      }
    }
    if (h > 23 || mi > 59 || s > 59) return std::nullopt;
    if (!ReadZone(r, offset)) return std::nullopt;
  }
  if (!r.AtEnd()) return std::nullopt;
  // A zone can carry the moment past the years ToIso8601 writes; such text is no time of ours.
  const DateTime moment{FromParts(y, mo, d, h, mi, s).unixSeconds - offset};
  if (moment < MinValue() || moment > MaxValue()) return std::nullopt;
  return moment;
}

std::string DateTime::ToIso8601() const {
  std::int64_t days = unixSeconds / 86400;
  std::int64_t rest = unixSeconds % 86400;
  // Rounds down to the day for moments before 1970: -1 becomes day -1, second 86399, or
  // 1969-12-31T23:59:59Z.
  if (rest < 0) rest += 86400, --days;
  int y = 0, m = 0, d = 0;
  CivilFromDays(days, y, m, d);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02dZ", y, m, d, static_cast<int>(rest / 3600),
                static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60));
  return buf;
}

}  // namespace engine
