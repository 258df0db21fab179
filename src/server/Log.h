#pragma once
// The server's log: one line per call to stderr, with the UTC time. Lines never carry a
// ticket, a device id or a request body.

#include <string>

namespace server {

void Log(const std::string& line);
// Current UTC time as ISO 8601 text ("2026-12-23T20:31:07Z").
std::string NowIso8601();

}  // namespace server
