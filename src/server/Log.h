#pragma once
// The server's log: one line per event to stderr, with the UTC time. Lines never carry a
// ticket, a device id or a request body, and every value from outside goes through
// Escaped(), so that no caller can forge a line or send a terminal a command. What one
// client causes is bounded: past a few lines in a short time the rest are counted, and one
// line says how many were left out.

#include <chrono>
#include <string>
#include <string_view>

namespace server {

void Log(const std::string& line);
// A line caused by `client` (an address, or a store that fails every call), within that
// client's share of the log.
void LogFor(const std::string& client, const std::string& line);
// Writes the summaries of clients whose flood has ended; the server calls it now and then.
void FlushLogSummaries(std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());
// `value` with control characters, backslashes, direction controls and bytes that are not
// UTF-8 written as \xNN or \u{NNNN}, cut to `max` bytes (marked with "...").
std::string Escaped(std::string_view value, size_t max = 256);
// Current UTC time as ISO 8601 text ("2026-12-23T20:31:07Z").
std::string NowIso8601();

}  // namespace server
