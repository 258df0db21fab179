#include "platform/engine/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/engine/debug.h"

namespace engine::data_file {

namespace {

std::string Why() { return std::strerror(errno); }

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

ReadResult Read(const std::string& path) {
  ReadResult out;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) return out;
    out.state = ReadState::Unreadable;
    out.error = errno == ELOOP ? "it is a link" : Why();
    return out;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    out.state = ReadState::Unreadable;
    out.error = S_ISDIR(st.st_mode) ? "a folder is in its place" : "it is not a plain file";
    ::close(fd);
    return out;
  }
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      out.state = ReadState::Unreadable;
      out.error = Why();
      ::close(fd);
      out.text.clear();
      return out;
    }
    if (n == 0) break;
    out.text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  out.state = ReadState::Read;
  return out;
}

std::optional<std::string> Load(const std::string& path, const std::string& what, bool& usable) {
  ReadResult file = Read(path);
  if (file.state == ReadState::Read) return std::move(file.text);
  if (file.state == ReadState::Unreadable) {
    usable = false;
    Debug::LogError("The " + what + " file " + path + " cannot be read (" + file.error +
                    "); it is left as it is for a later run, and this run goes on without it");
  }
  return std::nullopt;
}

void SetAside(const std::string& path, const std::string& what) {
  std::error_code ec;
  const std::string aside = path + ".bad";
  std::filesystem::rename(path, aside, ec);
  Debug::LogError("The " + what + " file " + path + " is damaged; set aside as " + aside);
}

bool Write(const std::string& path, const std::string& text, std::string& error) {
  const std::string temp = path + ".new";
  ::unlink(temp.c_str());  // a leftover of a crash, or anything planted there
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = Why();
    return false;
  }
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  if (!written) error = Why();
  if (::close(fd) != 0 && written) error = Why();
  if (!error.empty()) {
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    error = Why();
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself reaches the disk with the folder's entry.
  const std::string folder = std::filesystem::path(path).parent_path().string();
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace engine::data_file
