#pragma once
// Session tickets and the hashes they are kept under.

#include <string>

namespace server {

// SHA-256 of `data` as 64 lower-case hex digits.
std::string Sha256Hex(const std::string& data);
// `bytes` bytes from the system's secure random source as hex; empty if it fails.
std::string RandomHex(int bytes);

}  // namespace server
