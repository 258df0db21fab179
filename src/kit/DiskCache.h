#pragma once
// A file per key under one folder (cache/ of the data folder): avatars and other downloads
// kept between runs. Writes go to a temporary file renamed over the old one, so a crash
// leaves the old value or the new, never a torn file. Keys may come from outside (player
// ids, picture addresses): they are escaped into plain file names and never name a path
// outside the folder. The folder is kept under a size bound, oldest files going first.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ZelboHelpers {

class DiskCache {
 public:
  using Bytes = std::vector<std::uint8_t>;
  static constexpr std::uint64_t kDefaultMaxBytes = 64ull << 20;

  explicit DiskCache(std::string path, std::uint64_t maxBytes = kDefaultMaxBytes);
  // The game's cache: cache/ in the data folder.
  static DiskCache InDataFolder();

  const std::string& Path() const { return path_; }

  std::optional<std::string> GetFilePath(const std::string& key) const;
  bool IsKeyExist(const std::string& key) const;
  std::optional<std::chrono::system_clock::time_point> GetUpdateTimeUtc(const std::string& key) const;

  // None deletes the key and succeeds; false after a logged error.
  bool AddOrUpdate(const std::string& key, const std::optional<Bytes>& bytes);
  bool AddOrUpdate(const std::string& key, const std::optional<std::string>& text);
  bool AddOrUpdate(const std::string& key, const std::optional<nlohmann::json>& object);

  // None when missing, or when the file is damaged or not one of ours (it is removed).
  std::optional<std::string> GetString(const std::string& key) const;
  std::optional<Bytes> GetBytes(const std::string& key) const;
  std::optional<nlohmann::json> GetObject(const std::string& key) const;

  void Delete(const std::string& key) const;

  // The file name a key maps to: escaped so it has no separators and no dots; empty for a
  // key that cannot be stored (the empty key).
  static std::string FileNameFor(const std::string& key);

 private:
  std::optional<std::string> FileFor(const std::string& key) const;  // none: refused key
  bool Write(const std::string& key, const std::string& payload);
  std::optional<std::string> Read(const std::string& key) const;
  void Trim(const std::string& keep) const;

  std::string path_;
  std::uint64_t maxBytes_;
};

}  // namespace ZelboHelpers
