#pragma once
// An advisory lock on the data folder, held for the whole run, so that two copies of the game
// never write each other's files. The lock goes with the process, however it ends.

#include <string>

namespace app {

class DataFolderLock {
 public:
  // Tries to take the lock on `dataDir` at once; see held().
  explicit DataFolderLock(const std::string& dataDir);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // True when this run owns the folder; false when another copy holds it (or the lock file
  // could not be made, said in error()).
  bool held() const { return fd_ >= 0; }
  const std::string& error() const { return error_; }
  // The lock could not be made because the folder cannot be written.
  bool readOnly() const { return readOnly_; }

  static constexpr const char* kFileName = "dominoes.lock";

 private:
  int fd_ = -1;
  bool readOnly_ = false;
  std::string error_;
};

}  // namespace app
