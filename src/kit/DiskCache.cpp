#include "kit/DiskCache.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/engine.h"

namespace fs = std::filesystem;

namespace ZelboHelpers {

using engine::Debug;

namespace {

// Every file starts with this, then the payload's length and checksum: a file that does not
// (a torn copy from another tool, a stray file) is not ours.
constexpr char kMagic[8] = {'D', 'O', 'M', 'C', 'A', 'C', 'H', '1'};
// 8 bytes of magic, 8 of length and 8 of checksum: 24 in all.
constexpr std::size_t kHeader = sizeof(kMagic) + 8 + 8;
constexpr const char* kTempMark = ".tmp-";  // escaped names never hold a dot
// Leaves room below the usual 255-byte name limit for the temporary suffix that Write appends.
constexpr std::size_t kMaxNameLength = 180;

// Multiplication wraps modulo 2^64. The result is stored in file headers and in shortened names,
// so changing either constant would make existing files unreadable.
std::uint64_t Fnv1a(const std::string& data) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : data) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// Lowest byte first whatever the machine's byte order: 0x0102 is written as 02 01 and six zero
// bytes.
void PutU64(std::string& out, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::uint64_t GetU64(const std::string& in, std::size_t at) {
  std::uint64_t v = 0;
  // The cast through unsigned char stops a byte of 0x80 or more from being sign-extended over the
  // higher bits. The caller makes sure that eight bytes are there.
  for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return v;
}

std::string Hex(std::uint64_t v) {
  static const char* digits = "0123456789abcdef";
  // Always 16 digits, zeros included, so a shortened name is exactly 163 + 1 + 16 = 180
  // characters.
  std::string s(16, '0');
  for (int i = 15; i >= 0; --i, v >>= 4) s[i] = digits[v & 0xF];
  return s;
}

bool IsTemp(const std::string& name) { return name.find(kTempMark) != std::string::npos; }

// Writes all of `data` to a new file and flushes it to the disk before it is renamed.
bool WriteFileDurably(const std::string& path, const std::string& data, std::string& error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  std::size_t done = 0;
  while (done < data.size()) {
    // A write may take only part of the data, so the loop goes on from done; one interrupted by a
    // signal is repeated.
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = std::strerror(errno);
      ::close(fd);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  // A failed flush is only noted here, so that the descriptor is still closed before the failure
  // is returned.
  if (::fsync(fd) != 0) error = std::strerror(errno);
  const bool closed = ::close(fd) == 0;
  return error.empty() && closed;
}

}  // namespace

// Only stores the settings; the folder is created by the first Write.
DiskCache::DiskCache(std::string path, std::uint64_t maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {}

DiskCache DiskCache::InDataFolder() { return DiskCache((fs::path(engine::Application::persistentDataPath()) / "cache").string()); }

// Bytes outside the plain set become % and two hex digits, so "a/b.c" gives "a%2Fb%2Ec", a single
// name with no folder part. Shortening may cut through such an escape, which does no harm because
// names are never turned back into keys.
std::string DiskCache::FileNameFor(const std::string& key) {
  if (key.empty()) return {};
  std::string name;
  for (unsigned char c : key) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '~') {
      name.push_back(static_cast<char>(c));
    } else {
      static const char* digits = "0123456789ABCDEF";
      name += '%';
      name += digits[c >> 4];
      name += digits[c & 0xF];
    }
  }
  // Long addresses would pass the file system's name limit: keep a readable head and make
  // the rest unique by a hash of the whole key.
  if (name.size() > kMaxNameLength) name = name.substr(0, kMaxNameLength - 17) + "~" + Hex(Fnv1a(key));
  return name;
}

std::optional<std::string> DiskCache::FileFor(const std::string& key) const {
  const std::string name = FileNameFor(key);
  if (name.empty()) {
    Debug::LogWarning("DiskCache: an empty key cannot be stored");
    return std::nullopt;
  }
  return (fs::path(path_) / name).string();
}

std::optional<std::string> DiskCache::GetFilePath(const std::string& key) const {
  auto file = FileFor(key);
  std::error_code ec;
  // Only tests that the file is there; its contents are first checked by Read. A file system error
  // counts as absent.
  if (!file || !fs::is_regular_file(*file, ec)) return std::nullopt;
  return file;
}

bool DiskCache::IsKeyExist(const std::string& key) const { return GetFilePath(key).has_value(); }

std::optional<std::chrono::system_clock::time_point> DiskCache::GetUpdateTimeUtc(const std::string& key) const {
  auto file = GetFilePath(key);
  if (!file) return std::nullopt;
  std::error_code ec;
  const fs::file_time_type t = fs::last_write_time(*file, ec);
  if (ec) return std::nullopt;
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
  // The web build's libc++ has no file_clock::to_sys: the two clocks' distance now.
  using namespace std::chrono;
  return time_point_cast<system_clock::duration>(system_clock::now() + (t - fs::file_time_type::clock::now()));
#else
  return std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(t));
#endif
}

bool DiskCache::Write(const std::string& key, const std::string& payload) {
  auto file = FileFor(key);
  if (!file) return false;
  std::error_code ec;
  fs::create_directories(path_, ec);
  if (ec) {
    Debug::LogError("DiskCache: cannot create " + path_ + ": " + ec.message());
    return false;
  }
  std::string data(kMagic, sizeof(kMagic));
  PutU64(data, payload.size());
  PutU64(data, Fnv1a(payload));
  data += payload;
  static std::atomic<unsigned> counter{0};
  // The process id and the counter keep simultaneous writes, even of the same key, from sharing a
  // temporary file. It lies in the same folder as its target, so the rename stays within one file
  // system.
  const std::string temp = *file + kTempMark + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  std::string error;
  // Until the rename, the previous value is untouched, so a failure here loses only the new one.
  if (!WriteFileDurably(temp, data, error)) {
    fs::remove(temp, ec);
    Debug::LogError("DiskCache: cannot write " + *file + ": " + error);
    return false;
  }
  // Replaces the old file in one step: a reader opens either the old value or the new one, not a
  // half-written mix.
  fs::rename(temp, *file, ec);
  if (ec) {
    fs::remove(temp, ec);
    Debug::LogError("DiskCache: cannot replace " + *file + ": " + ec.message());
    return false;
  }
  Trim(*file);
  return true;
}

std::optional<std::string> DiskCache::Read(const std::string& key) const {
  auto file = GetFilePath(key);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  const std::string data = all.str();
  const bool ours = in.good() || in.eof();
  if (ours && data.size() >= kHeader && std::equal(kMagic, kMagic + sizeof(kMagic), data.begin())) {
    const std::uint64_t length = GetU64(data, sizeof(kMagic));
    const std::uint64_t sum = GetU64(data, sizeof(kMagic) + 8);
    // The length catches a file that was cut short or added to, the checksum one whose bytes
    // changed. The size test above keeps this subtraction from wrapping. An empty payload is
    // valid: a file of just 24 bytes.
    if (length == data.size() - kHeader) {
      std::string payload = data.substr(kHeader);
      if (Fnv1a(payload) == sum) return payload;
    }
  }
  // Damaged or foreign: drop it so the next write starts clean.
  Debug::LogWarning("DiskCache: " + *file + " is damaged or not a cache file; it is ignored and removed");
  std::error_code ec;
  fs::remove(*file, ec);
  return std::nullopt;
}

bool DiskCache::AddOrUpdate(const std::string& key, const std::optional<Bytes>& bytes) {
  // No value means remove the key; an empty value is different and is stored.
  if (!bytes) {
    Delete(key);
    return true;
  }
  return Write(key, std::string(bytes->begin(), bytes->end()));
}

bool DiskCache::AddOrUpdate(const std::string& key, const std::optional<std::string>& text) {
  if (!text) {
    Delete(key);
    return true;
  }
  return Write(key, *text);
}

bool DiskCache::AddOrUpdate(const std::string& key, const std::optional<nlohmann::json>& object) {
  // A JSON null is a value too and is stored as the text null; only an absent optional deletes.
  if (!object) {
    Delete(key);
    return true;
  }
  try {
    return Write(key, object->dump());
  } catch (const std::exception& e) {  // text that is not UTF-8
    Debug::LogError("DiskCache: cannot write the object for key " + key + ": " + e.what());
    return false;
  }
}

std::optional<std::string> DiskCache::GetString(const std::string& key) const { return Read(key); }

std::optional<DiskCache::Bytes> DiskCache::GetBytes(const std::string& key) const {
  auto data = Read(key);
  if (!data) return std::nullopt;
  return Bytes(data->begin(), data->end());
}

std::optional<nlohmann::json> DiskCache::GetObject(const std::string& key) const {
  auto data = Read(key);
  if (!data) return std::nullopt;
  // Text stored under the key through another overload can pass the checksum and still not be
  // JSON. It is reported, but the file stays.
  nlohmann::json j = nlohmann::json::parse(*data, nullptr, false);
  if (j.is_discarded()) {
    Debug::LogError("DiskCache: the object for key " + key + " cannot be read");
    return std::nullopt;
  }
  return j;
}

void DiskCache::Delete(const std::string& key) const {
  auto file = FileFor(key);
  // The error code is ignored: deleting a key that has no file is not a failure.
  std::error_code ec;
  if (file) fs::remove(*file, ec);
}

// Removes the files written longest ago until the total fits; reading does not renew a file. With
// a limit of 100 and sizes 40, 50 and 30 from oldest to newest, the total of 120 drops to 80 after
// the first removal and the loop stops. Sizes include the header.
void DiskCache::Trim(const std::string& keep) const {
  struct Entry {
    fs::path path;
    fs::file_time_type time;
    std::uint64_t size;
  };
  std::vector<Entry> entries;
  std::uint64_t total = 0;
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  for (const fs::directory_entry& e : fs::directory_iterator(path_, ec)) {
    std::error_code fileEc;
    if (!e.is_regular_file(fileEc)) continue;
    const fs::file_time_type time = e.last_write_time(fileEc);
    if (fileEc) continue;
    // Left by a write that never finished (the game was killed): no one will rename it.
    if (IsTemp(e.path().filename().string())) {
      // A younger temporary file may belong to a write still in progress, and removing it would
      // make that rename fail. Temporary files do not count towards the total.
      if (now - time > std::chrono::minutes(1)) fs::remove(e.path(), fileEc);
      continue;
    }
    const std::uint64_t size = e.file_size(fileEc);
    if (fileEc) continue;
    total += size;
    entries.push_back({e.path(), time, size});
  }
  if (total <= maxBytes_) return;
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
  for (const Entry& e : entries) {
    if (total <= maxBytes_) break;
    // Holds even when this file alone exceeds the limit, so the folder can end up above maxBytes_.
    if (e.path == fs::path(keep)) continue;  // the value just written stays
    std::error_code rmEc;
    // Only a removal that worked lowers the total; otherwise the loop moves on to the next oldest
    // file.
    if (fs::remove(e.path, rmEc)) total -= e.size;
  }
}

}  // namespace ZelboHelpers
