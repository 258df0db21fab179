#include "server/StaticFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <utility>

namespace server {

namespace fs = std::filesystem;

namespace {

constexpr off_t kMaxFile = 256 * 1024 * 1024;

// The path's segments, or none when one of them may not be served.
std::optional<fs::path> Relative(const std::string& urlPath) {
  if (urlPath.empty() || urlPath[0] != '/' || urlPath.find('\0') != std::string::npos ||
      urlPath.find('\\') != std::string::npos)
    return std::nullopt;
  fs::path out;
  size_t at = 1;
  while (at <= urlPath.size()) {
    const size_t end = std::min(urlPath.find('/', at), urlPath.size());
    const std::string segment = urlPath.substr(at, end - at);
    if (!segment.empty()) {
      // "." and "..", and hidden files such as .git, are never part of a build.
      if (segment[0] == '.') return std::nullopt;
      out /= segment;
    }
    at = end + 1;
  }
  if (urlPath.back() == '/' || out.empty()) out /= "index.html";
  return out;
}

bool Inside(const fs::path& root, const fs::path& file) {
  auto r = root.begin(), f = file.begin();
  for (; r != root.end(); ++r, ++f)
    if (f == file.end() || *r != *f) return false;
  return f != file.end();
}

}  // namespace

StaticFiles::StaticFiles(const std::string& root) {
  if (root.empty()) return;
  std::error_code ec;
  root_ = fs::canonical(root, ec);
  ok_ = !ec && fs::is_directory(root_, ec);
  if (!ok_) root_.clear();
}

const char* StaticFiles::ContentType(const fs::path& file) {
  static const std::pair<const char*, const char*> kTypes[] = {
      {".html", "text/html; charset=utf-8"},
      {".htm", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"},
      {".wasm", "application/wasm"},
      {".css", "text/css; charset=utf-8"},
      {".json", "application/json"},
      {".webmanifest", "application/manifest+json"},
      {".map", "application/json"},
      {".txt", "text/plain; charset=utf-8"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".jpeg", "image/jpeg"},
      {".gif", "image/gif"},
      {".webp", "image/webp"},
      {".svg", "image/svg+xml"},
      {".ico", "image/x-icon"},
      {".ogg", "audio/ogg"},
      {".mp3", "audio/mpeg"},
      {".wav", "audio/wav"},
      {".ttf", "font/ttf"},
      {".otf", "font/otf"},
      {".woff", "font/woff"},
      {".woff2", "font/woff2"},
  };
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const auto& [e, type] : kTypes)
    if (ext == e) return type;
  return "application/octet-stream";
}

std::optional<StaticFiles::File> StaticFiles::Find(const std::string& urlPath) const {
  if (root_.empty()) return std::nullopt;
  auto relative = Relative(urlPath);
  if (!relative) return std::nullopt;
  std::error_code ec;
  fs::path file = fs::canonical(root_ / *relative, ec);
  if (!ec && fs::is_directory(file, ec)) file = fs::canonical(file / "index.html", ec);
  // Links are followed only while they stay inside the folder.
  if (ec || !Inside(root_, file)) return std::nullopt;
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  File out;
  bool read = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxFile;
  if (read) {
    out.body.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < out.body.size()) {
      const ssize_t n = ::read(fd, out.body.data() + got, out.body.size() - got);
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    read = got == out.body.size();
  }
  ::close(fd);
  if (!read) return std::nullopt;
  out.contentType = ContentType(file);
  return out;
}

}  // namespace server
