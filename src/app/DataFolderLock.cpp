#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace app {

DataFolderLock::DataFolderLock(const std::string& dataDir) {
  const std::string path = (std::filesystem::path(dataDir) / kFileName).string();
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int err = errno;
    // No lock file can be made in a folder the game may not write: say that, not "close it".
    readOnly_ = (err == EACCES || err == EPERM || err == EROFS) && ::access(dataDir.c_str(), W_OK) != 0;
    error_ = readOnly_ ? "the data folder " + dataDir + " is read-only (" + std::strerror(err) +
                             "); give the game a folder it may write in with --data-dir"
                       : "cannot open " + path + ": " + std::strerror(err);
    return;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    error_ = errno == EWOULDBLOCK ? "another copy of the game is using the data folder " + dataDir
                                  : "cannot lock " + path + ": " + std::strerror(errno);
    ::close(fd);
    return;
  }
  fd_ = fd;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace app
