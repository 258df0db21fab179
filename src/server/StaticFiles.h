#pragma once
// The files of a folder served beside the API (the web build of the game, so that its page
// reaches the server as its own origin). Only regular files that really lie inside the
// folder are given out: no ".." or hidden segments, and no symbolic link that leads out.

#include <filesystem>
#include <optional>
#include <string>

namespace server {

class StaticFiles {
 public:
  // Empty `root`: serves nothing. Check ok() for a root that does not exist.
  explicit StaticFiles(const std::string& root);
  bool enabled() const { return !root_.empty(); }
  bool ok() const { return ok_; }

  struct File {
    std::string body;
    std::string contentType;
  };
  // The file for a decoded URL path ("/" and folders give their index.html); none when
  // there is no such file or the path is not allowed.
  std::optional<File> Find(const std::string& urlPath) const;

  static const char* ContentType(const std::filesystem::path& file);

 private:
  std::filesystem::path root_;  // canonical
  bool ok_ = true;
};

}  // namespace server
