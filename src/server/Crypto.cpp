/*
 * Hashing and random bytes come from OpenSSL, and both public functions pass their raw result
 * through one hex encoder. Either returns an empty string when the library reports failure.
 */
#include "server/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <vector>

namespace server {

namespace {

std::string Hex(const unsigned char* p, size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string out(n * 2, '0');
  for (size_t i = 0; i < n; ++i) {
    // High nibble first, so the byte 0x3A becomes "3a".
    out[2 * i] = digits[p[i] >> 4];
    out[2 * i + 1] = digits[p[i] & 0xF];
  }
  return out;
}

}  // namespace

std::string Sha256Hex(const std::string& data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (EVP_Digest(data.data(), data.size(), digest, &len, EVP_sha256(), nullptr) != 1) return {};
  return Hex(digest, len);
}

std::string RandomHex(int bytes) {
  std::vector<unsigned char> buf(static_cast<size_t>(bytes));
  if (RAND_bytes(buf.data(), bytes) != 1) return {};
  return Hex(buf.data(), buf.size());
}

}  // namespace server
