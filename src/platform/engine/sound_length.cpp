#include "platform/engine/sound_length.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {

namespace {

std::uint64_t LittleEndian(const unsigned char* p, int bytes) {
  std::uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

std::vector<unsigned char> ReadAt(std::ifstream& in, std::streamoff at, std::size_t size) {
  std::vector<unsigned char> bytes(size);
  in.clear();
  in.seekg(at);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

// RIFF chunks: the format's rate and frame size, then the data's size (or the fact chunk's
// frame count, which compressed formats carry).
float WavLength(std::ifstream& in, std::streamoff fileSize) {
  std::uint64_t rate = 0, blockAlign = 0, dataBytes = 0, factFrames = 0;
  bool haveData = false, haveFact = false;
  std::streamoff at = 12;
  while (at + 8 <= fileSize) {
    const auto head = ReadAt(in, at, 8);
    if (head.size() < 8) break;
    const std::uint64_t size = LittleEndian(&head[4], 4);
    if (std::memcmp(head.data(), "fmt ", 4) == 0 && size >= 16) {
      const auto fmt = ReadAt(in, at + 8, 16);
      if (fmt.size() < 16) return -1;
      rate = LittleEndian(&fmt[4], 4);
      blockAlign = LittleEndian(&fmt[12], 2);
    } else if (std::memcmp(head.data(), "fact", 4) == 0 && size >= 4) {
      const auto fact = ReadAt(in, at + 8, 4);
      if (fact.size() < 4) return -1;
      factFrames = LittleEndian(fact.data(), 4);
      haveFact = true;
    } else if (std::memcmp(head.data(), "data", 4) == 0) {
      // A writer that never came back to fill the size in leaves it at its largest.
      dataBytes = std::min<std::uint64_t>(size, static_cast<std::uint64_t>(fileSize - at - 8));
      haveData = true;
    }
    at += 8 + static_cast<std::streamoff>(size + (size & 1));
  }
  if (rate == 0 || !haveData) return -1;
  const std::uint64_t frames = haveFact ? factFrames : (blockAlign ? dataBytes / blockAlign : 0);
  if (!haveFact && blockAlign == 0) return -1;
  return static_cast<float>(static_cast<double>(frames) / static_cast<double>(rate));
}

// An Ogg stream's length is the granule position of its last page: samples for Vorbis, at
// 48 kHz less the pre-skip for Opus. The first page's packet names the codec.
float OggLength(std::ifstream& in, std::streamoff fileSize) {
  const auto first = ReadAt(in, 0, 27 + 255 + 19);
  if (first.size() < 28) return -1;
  const std::size_t segments = first[26];
  const std::size_t packet = 27 + segments;
  if (first.size() < packet + 19) return -1;
  const std::uint64_t serial = LittleEndian(&first[14], 4);
  double rate = 0, preSkip = 0;
  if (first[packet] == 1 && std::memcmp(&first[packet + 1], "vorbis", 6) == 0) {
    rate = static_cast<double>(LittleEndian(&first[packet + 12], 4));
  } else if (std::memcmp(&first[packet], "OpusHead", 8) == 0) {
    rate = 48000;
    preSkip = static_cast<double>(LittleEndian(&first[packet + 10], 2));
  }
  if (rate <= 0) return -1;
  // The last page of this stream lies within the last 64 KiB (a page is at most ~65 KiB).
  constexpr std::streamoff kTail = 65536 + 27 + 255;
  const std::streamoff from = fileSize > kTail ? fileSize - kTail : 0;
  const auto tail = ReadAt(in, from, static_cast<std::size_t>(fileSize - from));
  for (std::size_t i = tail.size() >= 27 ? tail.size() - 27 + 1 : 0; i-- > 0;) {
    if (std::memcmp(&tail[i], "OggS", 4) != 0 || tail[i + 4] != 0) continue;
    if (LittleEndian(&tail[i + 14], 4) != serial) continue;
    const std::uint64_t granule = LittleEndian(&tail[i + 6], 8);
    if (granule == ~std::uint64_t{0}) continue;  // no packet ends on this page
    const double samples = static_cast<double>(granule) - preSkip;
    return samples < 0 ? 0.f : static_cast<float>(samples / rate);
  }
  return -1;
}

}  // namespace

float SoundFileLength(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return -1;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 12) return -1;
  const auto magic = ReadAt(in, 0, 12);
  if (magic.size() < 12) return -1;
  if (std::memcmp(magic.data(), "RIFF", 4) == 0 && std::memcmp(&magic[8], "WAVE", 4) == 0) return WavLength(in, size);
  if (std::memcmp(magic.data(), "OggS", 4) == 0) return OggLength(in, size);
  return -1;
}

}  // namespace engine
