#include "server/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "server/TextRules.h"

namespace server {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kLinesPerClient = 20;
constexpr auto kWindow = std::chrono::seconds(10);
constexpr size_t kClientsTracked = 10000;

std::mutex& LogMutex() {
  static std::mutex mutex;
  return mutex;
}

void Write(const std::string& line) {
  const std::string stamped = NowIso8601() + " " + line + "\n";
  std::lock_guard lock(LogMutex());
  std::fputs(stamped.c_str(), stderr);
}

struct Share {
  Clock::time_point start;
  int lines = 0;
  long long leftOut = 0;
};

std::mutex sharesMutex;
std::unordered_map<std::string, Share> shares;

std::string Summary(const std::string& client, long long leftOut) {
  return Escaped(client, 64) + ": " + std::to_string(leftOut) + " more lines in " +
         std::to_string(std::chrono::duration_cast<std::chrono::seconds>(kWindow).count()) + " s left out";
}

bool IsDirectionControl(char32_t c) {
  return (c >= 0x200E && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) ||
         c == 0x061C;
}

}  // namespace

std::string NowIso8601() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  // gmtime_r fills the caller's own tm, while gmtime may share one between threads.
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

std::string Escaped(std::string_view value, size_t max) {
  std::string out;
  char buf[16];
  for (size_t i = 0; i < value.size();) {
    if (out.size() >= max) {
      out += "...";
      break;
    }
    const size_t at = i;
    char32_t c;
    if (!NextCodePoint(value, i, c)) {
      std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned char>(value[at]));
      out += buf;
      i = at + 1;
    } else if (c < 0x20 || c == 0x7F || c == '\\') {
      std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned>(c));
      out += buf;
    } else if ((c >= 0x80 && c <= 0x9F) || IsDirectionControl(c)) {
      std::snprintf(buf, sizeof buf, "\\u{%04X}", static_cast<unsigned>(c));
      out += buf;
    } else {
      out.append(value.substr(at, i - at));
    }
  }
  return out;
}

void Log(const std::string& line) { Write(line); }

void LogFor(const std::string& client, const std::string& line) {
  const auto now = Clock::now();
  std::string summary;
  {
    std::lock_guard lock(sharesMutex);
    if (shares.size() >= kClientsTracked && !shares.count(client)) {
      // So many clients at once is itself a flood: their lines share one count.
      Share& all = shares["*"];
      if (++all.lines > kLinesPerClient) {
        ++all.leftOut;
        return;
      }
    } else {
      Share& s = shares[client];
      if (now - s.start >= kWindow) {
        if (s.leftOut > 0) summary = Summary(client, s.leftOut);
        s = Share{now, 0, 0};
      }
      if (++s.lines > kLinesPerClient) {
        ++s.leftOut;
        return;
      }
    }
  }
  if (!summary.empty()) Write(summary);
  Write(line);
}

void FlushLogSummaries(Clock::time_point now) {
  std::vector<std::string> lines;
  {
    std::lock_guard lock(sharesMutex);
    for (auto it = shares.begin(); it != shares.end();) {
      if (now - it->second.start < kWindow) {
        ++it;
        continue;
      }
      if (it->second.leftOut > 0) lines.push_back(Summary(it->first, it->second.leftOut));
      it = shares.erase(it);
    }
  }
  for (const auto& l : lines) Write(l);
}

}  // namespace server
