#include "platform/kvstore/WalCheck.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace engine {

namespace {

constexpr std::size_t kHeader = 32;
constexpr std::size_t kFrameHeader = 24;

std::uint32_t Big32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
         static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

// SQLite's log checksum: pairs of 32-bit words, in the byte order the log's magic names.
void Sum(const unsigned char* p, std::size_t n, bool bigEndian, std::uint32_t& s0, std::uint32_t& s1) {
  for (std::size_t i = 0; i + 8 <= n; i += 8) {
    std::uint32_t a, b;
    if (bigEndian) {
      a = Big32(p + i), b = Big32(p + i + 4);
    } else {
      a = static_cast<std::uint32_t>(p[i]) | static_cast<std::uint32_t>(p[i + 1]) << 8 |
          static_cast<std::uint32_t>(p[i + 2]) << 16 | static_cast<std::uint32_t>(p[i + 3]) << 24;
      b = static_cast<std::uint32_t>(p[i + 4]) | static_cast<std::uint32_t>(p[i + 5]) << 8 |
          static_cast<std::uint32_t>(p[i + 6]) << 16 | static_cast<std::uint32_t>(p[i + 7]) << 24;
    }
    s0 += a + s1;
    s1 += b + s0;
  }
}

}  // namespace

WalCheck WalCheck::Of(const std::string& walPath) {
  WalCheck out;
  std::ifstream in(walPath, std::ios::binary);
  if (!in) return out;
  const std::vector<unsigned char> log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  out.size = log.size();
  if (log.size() < kHeader) return out;  // an empty or cut header: SQLite starts a new log
  const std::uint32_t magic = Big32(log.data());
  const std::uint32_t pageSize = Big32(log.data() + 8);
  const bool bigEndian = magic == 0x377f0683;
  std::uint32_t s0 = 0, s1 = 0;
  Sum(log.data(), 24, bigEndian, s0, s1);
  const bool validSize = pageSize >= 512 && pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0;
  if ((magic != 0x377f0682 && !bigEndian) || !validSize || s0 != Big32(log.data() + 24) || s1 != Big32(log.data() + 28)) {
    out.damaged = log.size() > kHeader;  // nothing of it is replayed
    return out;
  }
  out.applied = kHeader;
  const std::uint32_t salt1 = Big32(log.data() + 16), salt2 = Big32(log.data() + 20);
  const std::size_t frame = kFrameHeader + pageSize;
  for (std::size_t at = kHeader; at + frame <= log.size(); at += frame) {
    const unsigned char* f = log.data() + at;
    if (Big32(f + 8) != salt1 || Big32(f + 12) != salt2) break;  // an older log's frames
    Sum(f, 8, bigEndian, s0, s1);
    Sum(f + kFrameHeader, pageSize, bigEndian, s0, s1);
    if (s0 != Big32(f + 16) || s1 != Big32(f + 20)) {
      out.damaged = true;
      break;
    }
    if (Big32(f + 4) != 0) out.applied = at + frame;  // a commit: everything up to here is replayed
  }
  return out;
}

}  // namespace engine
